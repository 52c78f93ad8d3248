// SPDX-License-Identifier: MIT
#include "sheetwindow/ExportPathDialog.h"

#include "calibration/SheetText.h"
#include "cascade/BoxText.h"
#include "cascade/CascadeGuard.h"
#include "files/WholeFile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <optional>
#include <unistd.h>

namespace mirelon {

namespace {

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The longest name, in bytes, that the folder's file system takes.
qint64 LongestNameIn(const QString& folder) {
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : static_cast<qint64>(kLongestFileName);
}

// The dialog reads quotes as the bounds of several names and would keep only what stands between
// them, elsewhere than the user meant.
QString QuoteRefusal(const QString& typed) {
    return QStringLiteral(
               "Impossible d'enregistrer sous le nom « %1 » : le guillemet (\") y sépare plusieurs "
               "noms ; choisissez un nom sans guillemet")
        .arg(typed);
}

// The dialog measures a name in characters where the file system counts bytes, and drops a name it
// finds too long without a word.
std::optional<QString> LengthRefusal(const QFileInfo& chosen) {
    const qint64 bytes = QFile::encodeName(chosen.fileName()).size();
    const qint64 longest = LongestNameIn(chosen.absolutePath());
    if (bytes <= longest) {
        return std::nullopt;
    }
    return QStringLiteral("Impossible d'enregistrer sous le nom « %1 » : ce nom est trop long (%2 octets, "
                          "le système de fichiers en accepte %3 au plus)")
        .arg(chosen.fileName())
        .arg(bytes)
        .arg(longest);
}

// A device, a pipe or a socket is no file to replace: writing the export there would fail or send
// it elsewhere than a file.
std::optional<QString> NotAFileRefusal(const QString& chosen) {
    const QString written = FileWrittenFor(chosen);
    const QFileInfo target(written.isEmpty() ? chosen : written);
    if (!target.exists() || target.isFile() || target.isDir()) {
        return std::nullopt;
    }
    return QStringLiteral("Impossible d'enregistrer sous le nom « %1 » : ce n'est pas un fichier ordinaire "
                          "(périphérique, tube ou socket) ; choisissez un fichier")
        .arg(Shown(chosen));
}

// The question before writing, naming the file that will really be written; none for a new file.
// A chain of links that loops is left to the writer, which says so.
std::optional<QString> OverwriteQuestion(const QString& chosen) {
    const QFileInfo file(chosen);
    if (!file.isSymLink()) {
        return file.exists() ? std::optional(QStringLiteral("« %1 » existe déjà.\nVoulez-vous le remplacer ?")
                                                 .arg(Shown(file.absoluteFilePath())))
                             : std::nullopt;
    }
    const QString written = FileWrittenFor(chosen);
    if (written.isEmpty()) {
        return std::nullopt;
    }
    const QString link = Shown(file.absoluteFilePath());
    if (QFileInfo::exists(written)) {
        return QStringLiteral("« %1 » est un lien symbolique vers « %2 ».\nVoulez-vous remplacer « %2 » ?")
            .arg(link, Shown(written));
    }
    return QStringLiteral("« %1 » est un lien symbolique vers « %2 », qui n'existe pas.\n"
                          "Voulez-vous créer « %2 » ?")
        .arg(link, Shown(written));
}

class ExportPathDialog : public QFileDialog {
public:
    ExportPathDialog(QWidget* parent, const QString& title, const QString& suggestedPath,
                     const QString& filter)
        : QFileDialog(parent, title, QFileInfo(suggestedPath).absolutePath(), filter) {
        // Qt's own dialog everywhere, so that every name passes the checks below before it is taken.
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        if (const auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
            saveButton_ = buttons->button(QDialogButtonBox::Save);
        }
        if (saveButton_ != nullptr) {
            saveButton_->installEventFilter(this);
        }
        selectFile(QFileInfo(suggestedPath).fileName());
    }

    // The dialog disables its button, without a word, for a name it finds too long: the button stays
    // enabled for such a name, so that choosing it says why.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == saveButton_ && event->type() == QEvent::EnabledChange && !saveButton_->isEnabled()) {
            const QStringList files = selectedFiles();
            if (files.size() == 1 && LengthRefusal(QFileInfo(files.front()))) {
                saveButton_->setEnabled(true);
            }
        }
        return QFileDialog::eventFilter(watched, event);
    }

    void accept() override {
        const auto* nameField = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nameField != nullptr && nameField->text().contains(QLatin1Char('"'))) {
            ShowError(Exception(QuoteRefusal(nameField->text()).toStdString()));
            return;
        }
        const QStringList files = selectedFiles();
        // A folder is opened by the dialog itself.
        if (files.size() != 1 || QFileInfo(files.front()).isDir()) {
            QFileDialog::accept();
            return;
        }
        for (const std::optional<QString>& refusal :
             {LengthRefusal(QFileInfo(files.front())), NotAFileRefusal(files.front())}) {
            if (refusal) {
                ShowError(Exception(refusal->toStdString()));
                return;
            }
        }
        if (const std::optional<QString> question = OverwriteQuestion(files.front())) {
            QMessageBox box(QMessageBox::Warning, windowTitle(), QString(),
                            QMessageBox::Yes | QMessageBox::No, this);
            box.setObjectName(QStringLiteral("OverwriteQuestion"));
            box.setDefaultButton(QMessageBox::No);
            SetBoxText(box, *question);
            if (box.exec() != QMessageBox::Yes) {
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    QPushButton* saveButton_ = nullptr;
};

} // namespace

QString AskExportPath(QWidget* parent, const QString& title, const QString& suggestedPath,
                      const QString& filter) {
    ExportPathDialog dialog(parent, title, suggestedPath, filter);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles().value(0);
}

} // namespace mirelon
