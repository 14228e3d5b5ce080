#include "platform/xml/XML.h"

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

std::string textOf(pugi::xml_node node)
{
    std::string text;
    for (const pugi::xml_node piece : node)
        text += piece.value();
    return std::string(withoutOuterSpace(text));
}

bool readElement(pugi::xml_node node, XML& element, int depth)
{
    if (depth > XML::MAX_DEPTH)
        return false;
    element.name = node.name();
    const auto childCount = std::count_if(node.begin(), node.end(), isElement);
    if (childCount == 0) {
        element.text = textOf(node);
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
    return static_cast<unsigned char>(letter) >= ' ' || letter == '\n' || letter == '\t';
}

void writeText(std::string_view text, std::string& out)
{
    for (const char letter : text) {
        if (letter == '&')
            out += "&amp;";
        else if (letter == '<')
            out += "&lt;";
        else if (letter == '>')
            out += "&gt;";
        else if (letter == '\r')
            out += "&#xD;";
        else if (isWritable(letter))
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
    if (!tree.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_fragment))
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
