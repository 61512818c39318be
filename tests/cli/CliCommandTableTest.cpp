// The command table against the parser: what a command's help lists, what its example line
// gives and what its run may read are the options the command declares.
#include "cli/CliCommandTable.h"

#include "TestSupport.h"

#include <QRegularExpression>

#include <stdexcept>

namespace pinsync::cli {
namespace {

constexpr Option kEveryOption[] = {
    Option::Netlist,        Option::Designator,  Option::Prefix,    Option::NetlistFormat,
    Option::StripSheetPath, Option::Constraints, Option::PinReport, Option::Package,
    Option::Format,         Option::Output,      Option::OnlyLegal, Option::Reject,
    Option::NamePrefix,     Option::Everywhere,  Option::Dialect,   Option::Bus,
    Option::Connectors,     Option::NoDiff,      Option::Picture,   Option::AnyType,
    Option::Lang,
};

QStringList Names(const std::vector<Option>& options)
{
    QStringList names;
    for (Option option : options)
        names.append(OptionName(option));
    return names;
}

// The long option names a text mentions, in order: "--pin-report FILE" gives "pin-report".
QStringList MentionedOptions(const QString& text)
{
    QStringList names;
    static const QRegularExpression option(QStringLiteral("--([a-z][a-z-]*)"));
    for (const QRegularExpressionMatch& match : option.globalMatch(text))
        names.append(match.captured(1));
    return names;
}

TEST(CliCommandTable, EveryOptionHasItsOwnName)
{
    QStringList names;
    for (Option option : kEveryOption) {
        const QString name = OptionName(option);
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        EXPECT_FALSE(CommandLineOption(option).description().isEmpty()) << name.toStdString();
        names.append(name);
    }
}

TEST(CliCommandTable, HelpListsExactlyTheDeclaredOptions)
{
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.name.toStdString());
        QCommandLineParser parser;
        AddCommandOptions(parser, command);
        // One option line of the help starts with "  -h, --help" or "  --name".
        QStringList listed;
        for (const QString& line : parser.helpText().split(u'\n')) {
            if (line.startsWith(QLatin1String("  -")))
                listed.append(MentionedOptions(line).value(0));
        }
        const QStringList declared = Names(command.options);
        EXPECT_EQ(listed, QStringList{QStringLiteral("help")} + declared
                              + QStringList{QStringLiteral("lang")});
        EXPECT_EQ(QSet<QString>(declared.begin(), declared.end()).size(), declared.size())
            << "an option declared twice";
        // The synopsis names no option the command does not take.
        for (const QString& name : MentionedOptions(command.synopsis))
            EXPECT_TRUE(declared.contains(name)) << name.toStdString();
        // "netlist FILE --designator REF ...": the synopsis shows the argument it takes.
        EXPECT_EQ(command.synopsis.section(u' ', 0, 0), command.name);
        EXPECT_EQ(command.synopsis.section(u' ', 1, 1) == QLatin1String("FILE"),
                  command.file.has_value());
    }
}

// The example of a command's help parses and gives only options the command declares.
TEST(CliCommandTable, ExampleLinesParse)
{
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.example.toStdString());
        QStringList arguments = command.example.split(u' ');
        ASSERT_EQ(arguments.value(1), command.name);
        arguments.removeAt(1);
        QCommandLineParser parser;
        AddCommandOptions(parser, command);
        ASSERT_TRUE(parser.parse(arguments)) << parser.errorText().toStdString();
        EXPECT_EQ(parser.positionalArguments().size(), command.file ? 1 : 0);
        const Inputs inputs = InputsOf(command, parser);
        for (const QString& name : MentionedOptions(command.example)) {
            const auto declared =
                std::find_if(command.options.begin(), command.options.end(),
                             [&name](Option option) { return OptionName(option) == name; });
            ASSERT_NE(declared, command.options.end()) << name.toStdString();
            EXPECT_TRUE(inputs.IsSet(*declared)) << name.toStdString();
        }
    }
}

// Every declared option given on one line arrives in the inputs under its own identifier;
// an option the command does not declare cannot be read.
TEST(CliCommandTable, InputsHoldTheDeclaredOptionsOnly)
{
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.name.toStdString());
        QStringList arguments = {QStringLiteral("pinsync-cli")};
        for (Option option : command.options) {
            arguments.append(QStringLiteral("--") + OptionName(option));
            if (TakesValue(option))
                arguments.append(QStringLiteral("value-of-") + OptionName(option));
        }
        if (command.file)
            arguments.append(QStringLiteral("the-file"));
        QCommandLineParser parser;
        AddCommandOptions(parser, command);
        ASSERT_TRUE(parser.parse(arguments)) << parser.errorText().toStdString();
        const Inputs inputs = InputsOf(command, parser);
        for (Option option : kEveryOption) {
            const bool declared = std::find(command.options.begin(), command.options.end(), option)
                                  != command.options.end();
            SCOPED_TRACE(OptionName(option).toStdString());
            if (declared) {
                EXPECT_TRUE(inputs.IsSet(option));
                EXPECT_EQ(inputs.Text(option),
                          TakesValue(option) ? QStringLiteral("value-of-") + OptionName(option)
                                             : QString());
            } else if (option == command.file) {
                EXPECT_EQ(inputs.Text(option), QStringLiteral("the-file"));
            } else {
                EXPECT_FALSE(inputs.Declares(option));
                EXPECT_THROW(inputs.Text(option), std::logic_error);
                EXPECT_THROW(inputs.IsSet(option), std::logic_error);
            }
        }
    }
}

} // namespace
} // namespace pinsync::cli
