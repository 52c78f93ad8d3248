// SPDX-License-Identifier: MIT
#include "fields/CalcEngine.h"

#include "fields/CalcText.h"

namespace mirelon {

namespace {
constexpr std::size_t kMaxEntryLength = 16;
} // namespace

CalcEngine::CalcEngine(NumberSeparators separators) : separators_(separators) {
    Clear();
}

void CalcEngine::Preset(double value) {
    Clear();
    display_ = CalcEditText(value, separators_);
}

void CalcEngine::Clear() {
    // assign(1, ...) rather than a literal: GCC 12 at -O3 reports a false overlap (-Wrestrict) in the
    // literal's copy.
    display_.assign(1, u'0');
    result_ = 0.0;
    pending_ = 0;
    freshEntry_ = true;
    failed_ = false;
}

void CalcEngine::StartEntry(std::u16string entry) {
    if (failed_) {
        Clear();
    }
    display_ = std::move(entry);
    freshEntry_ = false;
}

void CalcEngine::Digit(int digit) {
    const char16_t c = static_cast<char16_t>(u'0' + digit);
    if (freshEntry_ || failed_ || display_ == u"0") {
        StartEntry(std::u16string(1, c));
    } else if (display_.size() < kMaxEntryLength) {
        display_.push_back(c);
    }
}

void CalcEngine::DecimalSeparator() {
    if (freshEntry_ || failed_) {
        StartEntry(std::u16string{u'0', separators_.decimal});
    } else if (display_.find(separators_.decimal) == std::u16string::npos) {
        display_.push_back(separators_.decimal);
    }
}

void CalcEngine::Operator(char16_t op) {
    if (failed_) {
        return;
    }
    if (!freshEntry_ || pending_ == 0) {
        if (!Apply()) {
            return;
        }
        ShowResult();
    }
    pending_ = op;
    freshEntry_ = true;
}

std::optional<double> CalcEngine::Equals() {
    if (failed_ || !Apply()) {
        return std::nullopt;
    }
    ShowResult();
    pending_ = 0;
    freshEntry_ = true;
    return result_;
}

bool CalcEngine::Apply() {
    const double entry = CalcTextValue(display_, separators_);
    switch (pending_) {
    case u'+':
        result_ += entry;
        break;
    case u'-':
        result_ -= entry;
        break;
    case u'*':
        result_ *= entry;
        break;
    case u'/':
        if (entry == 0.0) {
            failed_ = true;
            display_ = u"Error";
            return false;
        }
        result_ /= entry;
        break;
    default:
        result_ = entry;
        break;
    }
    return true;
}

void CalcEngine::ShowResult() {
    display_ = CalcEditText(result_, separators_);
}

} // namespace mirelon
