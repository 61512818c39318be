// Xilinx Design Constraints (Vivado) reader.
//
// The file is a Tcl script (TclScript.h: commands end at a line end or ";", "#" starts a
// comment where a command may start, a backslash joins lines). Read from it:
//   set_property [-quiet] PACKAGE_PIN <pin> <ports>       -> one assignment
//   set_property [-quiet] IOSTANDARD <standard> <ports>   -> the I/O standard of each port
//   set_property -dict {PACKAGE_PIN <pin> IOSTANDARD <standard> ...} <ports>
//   <ports> := [get_ports [options] <names>]; names bare, in braces or in quotes, a braced
//              or quoted word holding a list: {led[3]}, "clk", {a b}; "*" and "?" match
//   every [get_ports ...] anywhere else                  -> references to its ports
// Property names ignore letter case. PACKAGE_PIN must name one port literally; other
// commands and objects (get_cells, current_design) are left alone.
#include "formats/xdc/XdcReader.h"

#include "core/UserError.h"
#include "formats/constraints/TclScript.h"

#include <QCoreApplication>

namespace pinsync {

namespace {

struct Ports {
    std::vector<Token> names;
    bool literal = false; // false: found by a filter, a regular expression or a variable
};

bool IsPattern(const QString& name)
{
    return name.contains(u'*') || name.contains(u'?');
}

// The ports of a word [get_ports ...]; none when the word is something else.
std::optional<Ports> PortsOf(const TclWord& word, QStringView text)
{
    if (!word.isSubstitution || word.script.size() != 1)
        return std::nullopt;
    const std::vector<TclWord>& words = word.script.front().words;
    if (words.empty() || words.front().token.value != QLatin1String("get_ports"))
        return std::nullopt;
    Ports ports;
    ports.literal = true;
    for (size_t i = 1; i < words.size(); ++i) {
        const TclWord& argument = words[i];
        const QString& value = argument.token.value;
        if (argument.token.quoting == TokenQuoting::Bare && value.startsWith(u'-')) {
            if (value == QLatin1String("-filter") || value == QLatin1String("-of_objects")) {
                ports.literal = false;
                ++i;
            } else if (value == QLatin1String("-regexp")) {
                ports.literal = false;
            }
            continue;
        }
        if (!argument.literal)
            ports.literal = false;
        for (Token& name : TclListElements(argument, text))
            ports.names.push_back(std::move(name));
    }
    return ports;
}

class XdcReader {
public:
    XdcReader(QStringView text, const QString& source, ConstraintSink& sink)
        : m_text(text), m_source(source), m_sink(sink)
    {
    }

    void Read()
    {
        // A command's own assignment is the only one that can name its ports, so each
        // command is done whole as it is read.
        ParseTclScript(m_text, m_source, [this](const TclCommand& command) {
            m_assignedName = -1;
            m_portsWord = nullptr;
            if (command.words.front().token.value == QLatin1String("set_property"))
                SetProperty(command);
            CollectReferences(command);
        });
    }

private:
    [[noreturn]] void Fail(int line, const QString& reason) const
    {
        throw UserError::At(m_source, line, reason);
    }

    void SetProperty(const TclCommand& command)
    {
        const std::vector<TclWord>& words = command.words;
        size_t i = 1;
        while (i < words.size()
               && (words[i].token.value == QLatin1String("-quiet")
                   || words[i].token.value == QLatin1String("-verbose")))
            ++i;
        // Property and value, pointing into the command's words or into elements.
        std::vector<std::pair<const Token*, const Token*>> properties;
        std::vector<Token> elements;
        if (i < words.size() && SameKeyword(words[i].token.value, QLatin1String("-dict"))) {
            if (i + 2 >= words.size())
                Fail(command.line,
                     QCoreApplication::translate("pinsync::Constraints",
                                                 "set_property -dict needs a property list "
                                                 "and the objects"));
            const TclWord& list = words[i + 1];
            if (!list.literal)
                return;
            elements = TclListElements(list, m_text);
            if (elements.size() % 2 != 0)
                Fail(list.token.line,
                     QCoreApplication::translate("pinsync::Constraints",
                                                 "the property list of -dict holds a "
                                                 "property without a value"));
            for (size_t k = 0; k < elements.size(); k += 2)
                properties.emplace_back(&elements[k], &elements[k + 1]);
            i += 2;
        } else {
            if (i + 2 >= words.size())
                Fail(command.line, QCoreApplication::translate(
                                       "pinsync::Constraints",
                                       "set_property needs a property, a value and the objects"));
            if (words[i + 1].literal)
                properties.emplace_back(&words[i].token, &words[i + 1].token);
            else if (SameKeyword(words[i].token.value, QLatin1String("PACKAGE_PIN")))
                Fail(words[i + 1].token.line,
                     QCoreApplication::translate("pinsync::Constraints",
                                                 "the pin of PACKAGE_PIN is not written out"));
            i += 2;
        }
        m_portsWord = &words[i];
        m_ports = PortsOf(words[i], m_text);
        if (!m_ports)
            return;
        for (const auto& [property, value] : properties) {
            if (SameKeyword(property->value, QLatin1String("PACKAGE_PIN")))
                PackagePin(*m_ports, *value, words[i].token.line);
            else if (SameKeyword(property->value, QLatin1String("IOSTANDARD")))
                IoStandard(*m_ports, *value);
        }
    }

    void PackagePin(const Ports& ports, const Token& pin, int line)
    {
        // An empty pin takes a placement away: no assignment.
        if (pin.value.isEmpty())
            return;
        if (!ports.literal || ports.names.size() != 1 || IsPattern(ports.names.front().value))
            Fail(line, QCoreApplication::translate("pinsync::Constraints",
                                                   "PACKAGE_PIN %1 must name exactly one port")
                           .arg(pin.value));
        m_sink.Assignment(ports.names.front(), pin);
        m_assignedName = ports.names.front().begin;
    }

    void IoStandard(const Ports& ports, const Token& standard)
    {
        if (!ports.literal)
            return;
        for (const Token& name : ports.names)
            m_sink.IoStandard(name.value, standard.value, IsPattern(name.value));
    }

    void CollectReferences(const TclCommand& command)
    {
        for (const TclWord& word : command.words) {
            // The ports of set_property's objects are read once.
            const std::optional<Ports> ports =
                &word == m_portsWord ? std::move(m_ports) : PortsOf(word, m_text);
            if (ports) {
                for (const Token& name : ports->names) {
                    if (!IsPattern(name.value) && name.begin != m_assignedName)
                        m_sink.Reference(name);
                }
            }
            for (const TclCommand& nested : word.script)
                CollectReferences(nested);
        }
    }

    QStringView m_text;
    const QString& m_source;
    ConstraintSink& m_sink;
    // Where the name the current command assigns a pin to starts (-1: none); a command
    // has one list of ports, so one such name at most.
    qsizetype m_assignedName = -1;
    // The word naming set_property's objects in the current command and its ports.
    const TclWord* m_portsWord = nullptr;
    std::optional<Ports> m_ports;
};

} // namespace

void ReadXdc(QStringView text, const QString& source, ConstraintSink& sink)
{
    XdcReader(text, source, sink).Read();
}

} // namespace pinsync
