/*
 * Turns the command line of vantor-design into a DesignRequest, and prints the answer when that
 * request is for help or is a usage error. The argc/argv overload hands its texts to the vector
 * overload, which reads them in one pass and then tests which options may stand together. The
 * first problem ends the parsing with a request made by Refused. Messages travel as untranslated
 * source text with an optional argument, and are translated only when UsageError::Text or
 * DesignUsage is called. A translator must therefore be installed before those calls, not before
 * the parsing.
 */
#include "design_arguments.h"

#include <QCoreApplication>
#include <string_view>

#include "argument_reader.h"
#include "vantor/design/grounds.h"
#include "vantor/design/load_choices.h"
#include "vantor/design/typed_number.h"

namespace vantor::design_ui {

namespace {

// Gives this file's free functions a tr() with the context "DesignCommand". Each QT_TRANSLATE_NOOP
// here names the same context; with another one the lookup would miss and the English source would
// appear.
struct DesignCommand {
    Q_DECLARE_TR_FUNCTIONS(DesignCommand)
};

// The macro only marks the literal for translation and leaves it unchanged; DesignUsage looks it
// up at run time. The whole text is the lookup key, so after even a small edit here an existing
// translation no longer matches until it is updated too.
const char* const kDesignUsage =
    QT_TRANSLATE_NOOP("DesignCommand",
                      R"(Usage: vantor-design [--units metric|imperial] [--no-cache] [FREQUENCY]
       vantor-design --sheet FREQUENCY FILE [--units metric|imperial]
                     [--check [--load OHMS] [--balun N] [--power W]
                              [--ground KEY] [--tilt 20|30|40] [--region 1|2|3]]

Without --sheet, opens the window that checks the Vantor antenna for the
lowest frequency FREQUENCY in MHz with the NEC-2 solver nec2c: VSWR, the
resistor's share of the power, load and balun, per-band figures, exports.

  --sheet FREQUENCY FILE  writes the sheet to take to the field: the drawing
                          with its dimensions for FREQUENCY, the load and the
                          balun, the wire to cut for the whole antenna, the
                          date. FILE ends in .pdf, .svg or .png
                          (300 dpi). A4, or Letter in the US and Canada. No
                          window opens and, without --check, the solver does
                          not run.
  --check                 runs the NEC-2 check (nec2c) first: the sheet gives
                          the checked VSWR and the resistor's share and
                          rating instead of the drawing's table.
  --load OHMS             with --check: the load resistor, 50 to 5000 ohms
                          (default 650); a load that is not one of the
                          drawing's (650, 500, 390) needs --balun.
  --balun N               with --check: an N:1 balun (a plain number).
  --power W               with --check: the transmitter's power for the
                          resistor's rating (default 100).
  --ground KEY            with --check: the ground under the antenna:
                          average (the default), free-space, perfect, sea,
                          fresh-water, wet, medium-dry or very-dry.
  --tilt DEG              with --check: the tilt, 20, 30 or 40 degrees
                          (default 30).
  --region R              with --check: the ITU region of the band table,
                          1 (Europe, Africa; the default), 2 (the Americas)
                          or 3 (Asia, Pacific).
  --units imperial        adds the lengths in feet and inches.
  --no-cache              solves everything again: what nec2c solved is kept
                          in $XDG_CACHE_HOME/vantor (or ~/.cache/vantor) and
                          read back otherwise.
  --help                  prints this text.

FREQUENCY is read as the calculator reads its field, with "." as the decimal
point: a text that reads as zero or is not a number ("", "0", "7,1") gives no
sheet. Exit status: 0 done, 1 no sheet (nothing written), 2 wrong arguments.
)");

// Starts from a fresh request, so whatever was read before the problem is dropped. `argument`
// belongs with a `source` that contains %1, and is left out otherwise. Callers pass string
// literals, which live long enough for the later translation.
DesignRequest Refused(const char* source, std::optional<std::string> argument = {}) {
    DesignRequest request;
    request.mode = DesignRequest::Mode::kUsageError;
    request.error = {source, std::move(argument)};
    return request;
}

// A number above zero, read as every typed number is ("850", " 18", "12.5").
std::optional<double> PositiveNumber(std::string_view text) {
    // Written as !(x > 0) rather than x <= 0 so that a NaN, which compares false with everything,
    // is refused as well.
    const std::optional<double> value = design::ReadTypedNumber(text);
    if (!value || !(*value > 0)) return std::nullopt;
    return value;
}

}  // namespace

// Rules about combinations wait until all arguments are read, so options may come in any order:
// "--load 500 --check" is as good as "--check --load 500".
DesignRequest ParseDesignArguments(const std::vector<std::string>& arguments) {
    DesignRequest request;
    std::vector<std::string> positional;
    bool sheet = false;
    bool check = false;
    SheetCheck asked;
    bool check_options = false;  // --load, --balun or --power given
    bool model_options = false;  // --ground or --tilt given
    bool region_given = false;
    vantor::arguments::ArgumentReader reader(arguments);
    while (const std::optional<vantor::arguments::Argument> read = reader.Next()) {
        const std::string& argument = read->text;
        // Only the order tells FREQUENCY from FILE, and neither text is examined here.
        if (!read->option) {
            positional.push_back(argument);
        } else if (argument == "--help") {
            // Returns at once, so nothing after --help is looked at, but an error before it wins:
            // "--power 0 --help" is refused, "--help --power 0" prints the help.
            request.mode = DesignRequest::Mode::kHelp;
            return request;
        } else if (argument == "--sheet" && !sheet) {
            // Takes no value of its own: FREQUENCY and FILE are collected as positionals, so other
            // options may stand between them. A second --sheet fails the !sheet test and ends in
            // the last branch as repeated.
            sheet = true;
        } else if (argument == "--no-cache") {
            request.use_cache = false;
        } else if (argument == "--check" && !check) {
            check = true;
        } else if (argument == "--load" || argument == "--balun" || argument == "--power") {
            const std::optional<std::string> value = reader.Value();
            // A missing value and an unusable one both become nullopt and share one message.
            const std::optional<double> number = value ? PositiveNumber(*value) : std::nullopt;
            if (!number)
                return Refused(QT_TRANSLATE_NOOP("DesignCommand", "%1 needs a number above zero"),
                               argument);
            // The ranges vantor-cli refuses too: a usage error, not a
            // check that fails after the arguments were taken.
            if (argument == "--load") {
                // Both limits are themselves accepted.
                if (*number < design::kLowestLoadOhms || *number > design::kHighestLoadOhms)
                    return Refused(QT_TRANSLATE_NOOP(
                        "DesignCommand",
                        "--load takes the load resistor in ohms, from 50 to 5000"));
                asked.load_ohms = *number;
            } else if (argument == "--balun") {
                // Only the upper limit needs a test, since PositiveNumber has already refused zero
                // and below.
                if (*number > design::kHighestBalunRatio)
                    return Refused(QT_TRANSLATE_NOOP(
                        "DesignCommand",
                        "--balun takes the ratio N of an N:1 balun, at most 1000"));
                asked.balun_ratio = *number;
            } else {
                asked.transmitter_watts = *number;
            }
            check_options = true;
        } else if (argument == "--ground") {
            const std::optional<std::string> value = reader.Value();
            // The %1 of this message is filled with the list of valid keys, not with what was
            // typed.
            if (!value || !design::FindGroundChoice(*value))
                return Refused(QT_TRANSLATE_NOOP("DesignCommand", "--ground takes one of: %1"),
                               design::GroundKeyList());
            asked.ground_key = *value;
            model_options = true;
        } else if (argument == "--tilt") {
            const std::optional<std::string> value = reader.Value();
            const std::optional<int> tilt = value ? design::ReadTiltChoice(*value) : std::nullopt;
            if (!tilt)
                return Refused(
                    QT_TRANSLATE_NOOP("DesignCommand", "--tilt takes the tilt in degrees: %1"),
                    design::TiltChoiceList());
            asked.tilt_degrees = *tilt;
            model_options = true;
        } else if (argument == "--region") {
            const std::optional<std::string> value = reader.Value();
            const std::optional<int> region =
                value ? design::ReadRegionChoice(*value) : std::nullopt;
            if (!region)
                return Refused(
                    QT_TRANSLATE_NOOP("DesignCommand", "--region takes the ITU region: 1, 2 or 3"));
            asked.region = *region;
            // A flag of its own, because a typed region equal to the default could not be told
            // from no --region at all.
            region_given = true;
        } else if (argument == "--units") {
            const std::optional<std::string> value = reader.Value();
            if (!value)
                return Refused(
                    QT_TRANSLATE_NOOP("DesignCommand", "--units needs metric or imperial"));
            const std::string& units = *value;
            // --units may be repeated; the last one counts.
            if (units == "imperial") {
                request.units = Units::kImperial;
            } else if (units == "metric") {
                request.units = Units::kMetric;
            } else {
                return Refused(QT_TRANSLATE_NOOP("DesignCommand",
                                                 "--units takes metric or imperial, not '%1'"),
                               units);
            }
        } else {
            return Refused(QT_TRANSLATE_NOOP("DesignCommand", "unknown or repeated option '%1'"),
                           argument);
        }
    }
    // From here on the order decides which message appears: "--load 500" alone is told about
    // --check, and "--load 500 --check" then about --sheet.
    if (check_options && !check)
        return Refused(
            QT_TRANSLATE_NOOP("DesignCommand", "--load, --balun and --power go with --check"));
    if (model_options && !check)
        return Refused(QT_TRANSLATE_NOOP("DesignCommand", "--ground and --tilt go with --check"));
    if (region_given && !check)
        return Refused(QT_TRANSLATE_NOOP("DesignCommand", "--region goes with --check"));
    if (check && !sheet)
        return Refused(QT_TRANSLATE_NOOP("DesignCommand", "--check goes with --sheet"));
    // Copied after the loop because --no-cache may follow --check.
    asked.use_cache = request.use_cache;
    // Stays unset without --check, which is how the request says that no solver run is wanted for
    // the sheet.
    if (check) request.check = asked;
    if (sheet) {
        if (positional.size() != 2)
            return Refused(
                QT_TRANSLATE_NOOP("DesignCommand", "--sheet needs a FREQUENCY and a FILE"));
        request.mode = DesignRequest::Mode::kSheet;
        request.frequency = positional[0];
        request.file = positional[1];
        return request;
    }
    // Without --sheet the mode keeps its initial value, and a missing FREQUENCY leaves that field
    // as it was.
    if (positional.size() > 1)
        return Refused(QT_TRANSLATE_NOOP("DesignCommand", "one FREQUENCY at most"));
    if (!positional.empty()) request.frequency = positional[0];
    return request;
}

// Arguments arrive in the locale's 8-bit encoding, hence fromLocal8Bit. With the argument "--foo",
// "unknown or repeated option '%1'" becomes "unknown or repeated option '--foo'".
QString UsageError::Text() const {
    const QString text = DesignCommand::tr(source);
    return argument ? text.arg(QString::fromLocal8Bit(*argument)) : text;
}

QString DesignUsage() { return DesignCommand::tr(kDesignUsage); }

DesignRequest ParseDesignArguments(int argc, char** argv) {
    // Skips the program's name in argv[0], so argc must be at least 1.
    return ParseDesignArguments(std::vector<std::string>(argv + 1, argv + argc));
}

// A line on standard error, after the program's name.
void SayProblem(std::ostream& err, const QString& text) {
    // The message goes in as the argument, not as the pattern, so a "%1" typed by the user is
    // printed as it stands. The temporary byte array lives until the end of the statement, which
    // keeps constData() valid.
    err << DesignCommand::tr("vantor-design: %1").arg(text).toLocal8Bit().constData() << '\n';
}

// Returns the exit status: 0 for help, written to `out`, and 2 for everything else, written to
// `err`.
int AnswerWithoutSheet(const DesignRequest& request, std::ostream& out, std::ostream& err) {
    switch (request.mode) {
        case DesignRequest::Mode::kHelp:
            out << DesignUsage().toLocal8Bit().constData();
            return 0;
        case DesignRequest::Mode::kUsageError:
            // Two patterns nest here, giving for example "vantor-design: --region goes with
            // --check (see --help)".
            SayProblem(err, DesignCommand::tr("%1 (see --help)").arg(request.error.Text()));
            return 2;
        // Reached by the modes that are neither help nor an error, kSheet among them.
        default:
            SayProblem(err, DesignCommand::tr("no sheet asked for"));
            return 2;
    }
}

}  // namespace vantor::design_ui
