// SPDX-License-Identifier: MIT
#include "ConversionCommand.h"

#include "QuotedInput.h"
#include "conversion/ScaleMath.h"
#include "number/Exception.h"
#include "number/MeasurementText.h"
#include "number/NumberText.h"
#include "number/RoundTripText.h"
#include "sensors/SensorConversion.h"
#include "sensors/SquareRootScale.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <unistd.h>

namespace mirelon {

namespace {

using Kind = ConversionRequest::Kind;

struct KnownOption {
    std::string_view name;
    std::size_t valueCount;
    Kind kind;
};

constexpr KnownOption kOptions[] = {
    {"--scale", 4, Kind::Scale},          {"--sqrt", 0, Kind::Scale},       {"--cutoff", 1, Kind::Scale},
    {"--sensor", 1, Kind::Sensor},        {"--to-signal", 0, Kind::Sensor}, {"--to-celsius", 0, Kind::Sensor},
    {"--cold-junction", 1, Kind::Sensor},
};

const KnownOption* FindOption(std::string_view name) {
    const auto found = std::ranges::find(kOptions, name, &KnownOption::name);
    return found == std::end(kOptions) ? nullptr : found;
}

std::string_view Leader(Kind kind) {
    return kind == Kind::Scale ? "--scale" : "--sensor";
}

// Anything but "-" alone and "--" that starts with a minus sign is an option before "--".
bool LooksLikeOption(std::string_view argument) {
    return argument.size() > 1 && argument.front() == '-' && argument != "--";
}

struct UsageError {
    std::string message;
};

// A value in the calibration sheet's number syntax, or why it is none (nothing said for a blank).
struct PlainNumber {
    std::optional<double> value;
    std::string problem;
};

PlainNumber ReadPlainNumber(std::string_view text) {
    const std::optional<std::u16string> typed = FromUtf8(text);
    const MeasurementReading reading =
        typed ? ReadMeasurement(*typed) : MeasurementReading{MeasurementProblem::NotANumber};
    if (reading.IsNumber()) {
        return {reading.value, {}};
    }
    if (reading.problem == MeasurementProblem::Empty) {
        return {};
    }
    if (reading.problem == MeasurementProblem::BeyondRange) {
        return {std::nullopt, QuotedInput(text) + " est hors de la plage des nombres"};
    }
    const std::u16string reason = ProblemText(reading);
    return {std::nullopt, QuotedInput(text) + " n'est pas un nombre" +
                              (reason.empty() ? std::string() : " (" + ToUtf8(reason) + ")")};
}

double OptionNumber(std::string_view option, std::string_view text) {
    const PlainNumber number = ReadPlainNumber(text);
    if (!number.value) {
        throw UsageError{std::string(option) + " : " + number.problem};
    }
    return *number.value;
}

// A scale bound in the sheet's syntax, then read as the window's fields read the same number (at
// extended precision, then rounded), so that the bounds are the very doubles the fields hold and
// the results those the window shows.
double ScaleBound(std::string_view text) {
    OptionNumber("--scale", text);
    std::u16string typed = MeasurementTextToKeep(*FromUtf8(text)).value();
    std::ranges::replace(typed, u',', u'.');
    const NumberReading reading = ReadNumber(typed, NumberSeparators{u'.', u','});
    if (reading.kind != NumberReading::Kind::Number) {
        throw UsageError{"--scale : " + QuotedInput(text) + " est hors de la plage des nombres"};
    }
    return reading.value;
}

std::string SensorKeys() {
    std::string keys;
    for (const SensorType type : kSensorTypes) {
        if (!keys.empty()) {
            keys += type == std::end(kSensorTypes)[-1] ? " ou " : ", ";
        }
        keys += TraitsOf(type).key;
    }
    return keys;
}

using Given = std::map<std::string_view, std::span<const std::string_view>>;

void ReadScaleOptions(const Given& given, ConversionRequest& request) {
    const auto bounds = given.at("--scale");
    request.a = ScaleBound(bounds[0]);
    request.b = ScaleBound(bounds[1]);
    request.x = ScaleBound(bounds[2]);
    request.y = ScaleBound(bounds[3]);
    if (!(request.a < request.b)) {
        throw UsageError{"--scale : l'échelle d'entrée doit monter (A < B)"};
    }
    request.squareRoot = given.contains("--sqrt");
    if (const auto cutoff = given.find("--cutoff"); cutoff != given.end()) {
        if (!request.squareRoot) {
            throw UsageError{"--cutoff ne s'emploie qu'avec --sqrt"};
        }
        request.cutoffPercent = OptionNumber("--cutoff", cutoff->second[0]);
        if (!(request.cutoffPercent >= 0.0 && request.cutoffPercent <= 100.0)) {
            throw UsageError{"--cutoff attend un pourcentage de 0 à 100"};
        }
    }
}

void ReadSensorOptions(const Given& given, ConversionRequest& request) {
    const std::string_view key = given.at("--sensor")[0];
    const std::optional<SensorType> sensor = SensorTypeFromKey(key);
    if (!sensor) {
        throw UsageError{"--sensor : capteur inconnu " + QuotedInput(key) + " (" + SensorKeys() + ")"};
    }
    request.sensor = *sensor;
    request.toSignal = given.contains("--to-signal");
    if (request.toSignal == given.contains("--to-celsius")) {
        throw UsageError{"--sensor demande --to-signal ou --to-celsius, l'un des deux"};
    }
    if (const auto coldJunction = given.find("--cold-junction"); coldJunction != given.end()) {
        if (!IsThermocouple(request.sensor)) {
            throw UsageError{"--cold-junction ne concerne que les thermocouples"};
        }
        request.coldJunction = OptionNumber("--cold-junction", coldJunction->second[0]);
        try {
            SensorSignal(request.sensor, 0.0, request.coldJunction); // the conversion's own range check
        } catch (const Exception& e) {
            throw UsageError{"--cold-junction : " + e.Message()};
        }
    }
}

// Results gathered in a large buffer and written in few system calls.
class Output {
public:
    explicit Output(int fd) : fd_(fd) { buffer_.reserve(kSize); }
    void Append(std::string_view text) {
        buffer_.append(text);
        if (buffer_.size() >= kSize) {
            Flush();
        }
    }
    // The error number of the first write that failed, 0 while none has.
    int Flush() {
        for (std::size_t done = 0; error_ == 0 && done < buffer_.size();) {
            const ssize_t written = write(fd_, buffer_.data() + done, buffer_.size() - done);
            if (written >= 0) {
                done += static_cast<std::size_t>(written);
            } else if (errno != EINTR) {
                error_ = errno;
            }
        }
        buffer_.clear();
        return error_;
    }

private:
    static constexpr std::size_t kSize = 1 << 16;
    int fd_;
    std::string buffer_;
    int error_ = 0;
};

// Hands every line of the file to `handle`, reading it in large chunks; a last line without its
// line end counts too. False when the file cannot be read.
bool ForEachLine(int fd, const std::function<void(std::string_view)>& handle) {
    std::vector<char> buffer(1 << 16);
    std::size_t held = 0; // the start of a line whose end is still to come
    for (;;) {
        if (held == buffer.size()) {
            buffer.resize(buffer.size() * 2);
        }
        const ssize_t got = read(fd, buffer.data() + held, buffer.size() - held);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        const std::size_t end = held + static_cast<std::size_t>(got);
        std::size_t start = 0;
        while (const void* found = std::memchr(buffer.data() + start, '\n', end - start)) {
            const std::size_t lineEnd =
                static_cast<std::size_t>(static_cast<const char*>(found) - buffer.data());
            handle(std::string_view(buffer.data() + start, lineEnd - start));
            start = lineEnd + 1;
        }
        held = end - start;
        std::memmove(buffer.data(), buffer.data() + start, held);
    }
    if (held > 0) {
        handle(std::string_view(buffer.data(), held));
    }
    return true;
}

std::function<double(double)> Converter(const ConversionRequest& r) {
    if (r.kind == Kind::Scale) {
        if (r.squareRoot) {
            return [&r](double v) { return SquareRootConversion(r.a, r.b, r.x, r.y, v, r.cutoffPercent); };
        }
        // The very function behind the main window's result R.
        return [&r](double v) { return ForwardConversion(r.a, r.b, r.x, r.y, v); };
    }
    if (r.toSignal) {
        return [&r](double celsius) { return SensorSignal(r.sensor, celsius, r.coldJunction); };
    }
    return [&r](double signal) { return SensorCelsius(r.sensor, signal, r.coldJunction); };
}

} // namespace

bool AsksForConversion(std::span<const std::string_view> arguments) {
    const auto end = std::ranges::find(arguments, std::string_view("--"));
    return std::any_of(arguments.begin(), end, [](std::string_view a) { return FindOption(a) != nullptr; });
}

ConversionRequest ReadConversionRequest(std::span<const std::string_view> arguments) {
    ConversionRequest request;
    try {
        Given given;
        bool optionsEnded = false;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string_view argument = arguments[i];
            if (optionsEnded || !(LooksLikeOption(argument) || argument == "--")) {
                request.values.push_back({argument, i + 1});
                continue;
            }
            if (argument == "--") {
                optionsEnded = true;
                continue;
            }
            const KnownOption* option = FindOption(argument);
            if (!option) {
                throw UsageError{"option inconnue " + QuotedInput(argument) +
                                 " (une valeur négative se place après --)"};
            }
            if (arguments.size() - i - 1 < option->valueCount) {
                throw UsageError{std::string(argument) + (option->valueCount == 1
                                                              ? " attend une valeur"
                                                              : " attend quatre nombres : A B X Y")};
            }
            if (!given.emplace(argument, arguments.subspan(i + 1, option->valueCount)).second) {
                throw UsageError{std::string(argument) + " est donnée deux fois"};
            }
            i += option->valueCount;
        }
        if (given.contains("--scale") == given.contains("--sensor")) {
            throw UsageError{given.contains("--scale") ? "--scale et --sensor s'excluent"
                                                       : "il faut --scale ou --sensor"};
        }
        request.kind = given.contains("--scale") ? Kind::Scale : Kind::Sensor;
        for (const auto& [name, values] : given) {
            if (const Kind kind = FindOption(name)->kind; kind != request.kind) {
                throw UsageError{std::string(name) + " ne s'emploie qu'avec " + std::string(Leader(kind))};
            }
        }
        if (request.kind == Kind::Scale) {
            ReadScaleOptions(given, request);
        } else {
            ReadSensorOptions(given, request);
        }
    } catch (const UsageError& error) {
        request.usageError = error.message;
    }
    return request;
}

int RunConversion(const ConversionRequest& request, int inputFd, int outputFd, std::FILE* messages) {
    const std::function<double(double)> convert = Converter(request);
    Output output(outputFd);
    bool failed = false;
    // `kind` is "ligne" or "argument", `place` its number: a blank is a "ligne vide" or an
    // "argument vide".
    const auto handle = [&](std::string_view text, std::string_view kind, std::size_t place) {
        const PlainNumber number = ReadPlainNumber(text);
        std::string error = number.problem;
        if (number.value) {
            try {
                const double result = convert(*number.value);
                if (std::isfinite(result)) {
                    output.Append(RoundTripText(result));
                } else {
                    error = QuotedInput(text) + " : résultat hors de la plage des nombres";
                }
            } catch (const Exception& e) {
                error = QuotedInput(text) + " : " + e.Message();
            }
        } else if (error.empty()) {
            error = std::string(kind) + " vide";
        }
        output.Append("\n");
        if (!error.empty()) {
            failed = true;
            const std::string message =
                "mirelon : " + std::string(kind) + " " + std::to_string(place) + " : " + error + "\n";
            std::fwrite(message.data(), 1, message.size(), messages);
        }
    };
    if (!request.values.empty()) {
        for (const ConversionRequest::Value& value : request.values) {
            handle(value.text, "argument", value.argument);
        }
    } else {
        std::size_t line = 0;
        const bool read = ForEachLine(inputFd, [&](std::string_view text) { handle(text, "ligne", ++line); });
        if (!read) {
            std::fprintf(messages, "mirelon : lecture de l'entrée standard impossible : %s\n",
                         std::strerror(errno));
            failed = true;
        }
    }
    if (const int error = output.Flush()) {
        std::fprintf(messages, "mirelon : écriture des résultats impossible : %s\n", std::strerror(error));
        failed = true;
    }
    return failed ? 1 : 0;
}

std::string_view ConversionHelp() {
    static const std::string help =
        "\nConversions sans fenêtre ni affichage :\n"
        "  mirelon --scale A B X Y [--sqrt [--cutoff P]] [VALEUR...]\n"
        "  mirelon --sensor TYPE --to-signal|--to-celsius [--cold-junction C] [VALEUR...]\n"
        "  --scale A B X Y     convertit de l'échelle d'entrée A à B vers l'échelle de sortie X à Y,\n"
        "                      comme le résultat R de la fenêtre\n"
        "  --sqrt              en racine carrée (transmetteur de débit à pression différentielle)\n"
        "  --cutoff P          coupure bas débit : en dessous de P % de l'étendue de sortie, donne X\n"
        "  --sensor TYPE       capteur de température : " +
        SensorKeys() +
        "\n"
        "  --to-signal         de °C vers le signal (Ω pour une sonde, mV pour un thermocouple)\n"
        "  --to-celsius        du signal vers °C\n"
        "  --cold-junction C   soudure froide d'un thermocouple à C °C (0 par défaut)\n"
        "  --                  fin des options : une valeur négative peut suivre\n"
        "Les valeurs viennent des arguments ou, à défaut, de l'entrée standard, une par ligne : un\n"
        "signe, des chiffres avec « , » ou « . » pour séparateur décimal, un exposant. Chaque résultat\n"
        "s'écrit sur sa ligne, dans l'ordre, avec tous les chiffres qu'il faut pour relire le même\n"
        "nombre. Une valeur illisible ou hors plage, ou un résultat infini, laisse une ligne\n"
        "vide, un message sur la sortie d'erreur et le code de retour 1 ; une option erronée est dite\n"
        "sur la sortie d'erreur et rend 2.\n";
    return help;
}

} // namespace mirelon
