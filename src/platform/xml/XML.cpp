#include "platform/xml/XML.h"

#include "platform/xml/XmlCharacters.h"

#include <pugixml.hpp>

#include <algorithm>

namespace velmora {
namespace {

constexpr std::size_t INDENT = 2;

std::string_view withoutOuterSpace(std::string_view text)
{
    constexpr std::string_view SPACE = " \t\r\n";
    const auto first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

/// At least the number of elements and attributes, found before any memory is spent on them.
std::size_t countNodes(std::string_view document)
{
    std::size_t count = 0;
    char previous = 0;
    for (const char letter : document) {
        count += letter == '=' || (previous == '<' && letter != '/');
        previous = letter;
    }
    return count;
}

bool isElement(pugi::xml_node node)
{
    return node.type() == pugi::node_element;
}

/// References are read here rather than by pugixml, so that one to a character that XML forbids, such as U+0000 or
/// one beyond Unicode, gives U+FFFD instead of cutting the text short or giving bytes that are no UTF-8.
std::string textOf(pugi::xml_node node)
{
    std::string text;
    for (const pugi::xml_node piece : node)
        text += piece.type() == pugi::node_cdata ? std::string(piece.value()) : XmlCharacters::unescaped(piece.value());
    return std::string(withoutOuterSpace(text));
}

bool readElement(pugi::xml_node node, XML& element, int depth)
{
    if (depth > XML::MAX_DEPTH)
        return false;
    // What is no character of XML would make every later save of it unreadable to other programs.
    element.name = XmlCharacters::repaired(node.name());
    const auto childCount = std::count_if(node.begin(), node.end(), isElement);
    if (childCount == 0) {
        element.text = XmlCharacters::repaired(textOf(node));
        return true;
    }
    element.children.reserve(childCount);
    return std::all_of(node.begin(), node.end(), [&](pugi::xml_node child) {
        return !isElement(child) || readElement(child, element.children.emplace_back(), depth + 1);
    });
}

/// XML has no way to write the other control characters, so they are left out.
bool isWritable(char letter)
{
    return static_cast<unsigned char>(letter) >= ' ' || letter == '\n' || letter == '\t' || letter == '\r';
}

void writeText(std::string_view text, std::string& out)
{
    std::string writable;
    writable.reserve(text.size());
    std::ranges::copy_if(text, std::back_inserter(writable), isWritable);
    for (const char letter : XmlCharacters::repaired(writable)) {
        if (letter == '&')
            out += "&amp;";
        else if (letter == '<')
            out += "&lt;";
        else if (letter == '>')
            out += "&gt;";
        else if (letter == '\r')
            out += "&#xD;";
        else
            out += letter;
    }
}

void writeElement(const XML& element, std::size_t indent, std::string& out)
{
    out.append(indent, ' ').append("<").append(element.name);
    const std::string_view text = withoutOuterSpace(element.text);
    if (element.hasComplexContent()) {
        out += ">\n";
        for (const XML& child : element.children) {
            writeElement(child, indent + INDENT, out);
            out += '\n';
        }
        out.append(indent, ' ');
    } else if (!text.empty()) {
        out += '>';
        writeText(text, out);
    } else {
        out += "/>";
        return;
    }
    out.append("</").append(element.name).append(">");
}

} // namespace

std::optional<XML> XML::parse(std::string_view document)
{
    if (countNodes(document) > MAX_NODES)
        return std::nullopt;
    // Read as a fragment, text beside the root is kept and can be refused; otherwise it would pass unnoticed.
    pugi::xml_document tree;
    constexpr unsigned OPTIONS = (pugi::parse_default | pugi::parse_fragment) & ~pugi::parse_escapes;
    if (!tree.load_buffer(document.data(), document.size(), OPTIONS))
        return std::nullopt;
    const pugi::xml_node root = tree.first_child();
    XML element;
    if (!isElement(root) || root.next_sibling() || !readElement(root, element, 1))
        return std::nullopt;
    return element;
}

std::string XML::toXMLString() const
{
    std::string out;
    writeElement(*this, 0, out);
    return out;
}

const XML* XML::child(std::string_view childName) const
{
    const auto found = std::ranges::find(children, childName, &XML::name);
    return found == children.end() ? nullptr : &*found;
}

} // namespace velmora
