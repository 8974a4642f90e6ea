/*
 * Reads the text of an SVG drawing into a tree of elements and writes that tree out again in the
 * form the rasteriser can take. Reader goes through the text once, front to back, and throws with
 * a line number at the first thing it does not accept. Writer then walks the tree in document
 * order, leaves out unknown tags, and repeats a gradient's only stop where a shape would need a
 * second.
 */
#include "engine/render/SvgDocument.h"

#include "engine/render/SvgPath.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Blanks = " \t\r\n";
constexpr char32_t LargestCharacter = 0x10FFFF;

bool IsNameCharacter(char c) {
    // The casts matter, as char may be signed: std::isalnum must not get a negative value, and
    // bytes from 0x80 up, which make up the longer UTF-8 characters, would fail the last
    // comparison.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Expects a code no larger than LargestCharacter, which Entity has checked. The code 0xE9 takes
// the second branch: its upper bits, 3, give the byte 0xC3, and its lower six, 0x29, give 0xA9.
void AppendUtf8(std::string& to, char32_t code) {
    if (code < 0x80) {
        to += static_cast<char>(code);
    } else if (code < 0x800) {
        to += static_cast<char>(0xC0 | (code >> 6));
        to += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        to += static_cast<char>(0xE0 | (code >> 12));
        to += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        to += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        to += static_cast<char>(0xF0 | (code >> 18));
        to += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        to += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        to += static_cast<char>(0x80 | (code & 0x3F));
    }
}

/// Reads the text from the front, knowing the line it is on.
class Reader {
public:
    explicit Reader(std::string_view text) : text(text) {
        if (this->text.starts_with(ByteOrderMark))
            at = ByteOrderMark.size();
    }

    SvgElement Document() {
        // Stops at the first tag, so a prolog, comments and stray text before the root are all
        // passed over.
        SkipMarkup();
        if (at >= text.size())
            throw Error("the drawing has no <svg> element");
        SvgElement root = Element(0);
        if (root.name != "svg")
            throw Error(fmt::format("the drawing begins with <{}>, where <svg> belongs", root.name), root.line);
        // Whatever stops this second pass before the end of the text is another tag, and a drawing
        // has only one root.
        SkipMarkup();
        if (at < text.size())
            throw Error("the drawing goes on after its <svg> element closes");
        return root;
    }

private:
    // Lines count from 1, which leaves 0 free to mean the current line. Callers pass another when
    // the fault began earlier than the place where reading stopped.
    std::invalid_argument Error(const std::string& what, int where = 0) const {
        return std::invalid_argument(fmt::format("{}, on line {} of the drawing", what, where ? where : line));
    }

    // Relies on the position never lying beyond the end of the text, where substr would throw
    // std::out_of_range; Advance stops at the end for that reason.
    bool Ahead(std::string_view mark) const { return text.substr(at).starts_with(mark); }

    void Advance(std::size_t count) {
        const std::size_t end = std::min(at + count, text.size());
        // Counts the line breaks in the stretch being passed, so whatever moves over text that may
        // hold one has to come through Advance.
        line += static_cast<int>(std::count(text.begin() + at, text.begin() + end, '\n'));
        at = end;
    }

    /// Passes to the end of `mark`, which must come.
    void SkipPast(std::string_view mark, std::string_view what) {
        const std::size_t end = text.find(mark, at);
        if (end == text.npos)
            throw Error(fmt::format("{} is not closed", what));
        Advance(end + mark.size() - at);
    }

    /// Passes text, comments, character data, declarations and processing instructions, up to an element's tag.
    void SkipMarkup() {
        while (at < text.size()) {
            const std::size_t open = text.find('<', at);
            Advance((open == text.npos ? text.size() : open) - at);
            // Comments and CDATA sections also begin with the mark of a declaration, so they are
            // tested before it.
            if (Ahead("<!--"))
                SkipPast("-->", "a comment");
            else if (Ahead("<![CDATA["))
                SkipPast("]]>", "a CDATA section");
            else if (Ahead("<?"))
                SkipPast("?>", "a processing instruction");
            else if (Ahead("<!"))
                SkipDeclaration();
            else
                return;
        }
    }

    /// A document type, which may hold declarations in brackets. The entities it declares are not read.
    void SkipDeclaration() {
        // An unclosed declaration is noticed only at the end of the text, so its first line is
        // kept for the message.
        const int begins = line;
        // While a bracket is open, a closing angle bracket ends only an inner declaration, and the
        // outer one goes on.
        int brackets = 0;
        for (Advance(2); at < text.size(); Advance(1)) {
            if (Ahead("<!--")) {
                SkipPast("-->", "a comment");
                // Cancels the step that the loop is about to make, which would otherwise skip the
                // character after the comment. The character stepped back onto is no line break,
                // so the line count stays right.
                at -= 1;
                continue;
            }
            const char c = text[at];
            if (c == '"' || c == '\'') {
                // Past the opening mark first, or SkipPast would take it for the closing one.
                // Brackets inside the quotation are thereby not counted.
                Advance(1);
                SkipPast(std::string_view(&c, 1), "a quotation");
                at -= 1;
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                Advance(1);
                return;
            }
        }
        throw Error("a declaration is not closed", begins);
    }

    void SkipBlanks() {
        while (at < text.size() && Blanks.find(text[at]) != Blanks.npos)
            Advance(1);
    }

    std::string Name() {
        const std::size_t begin = at;
        // Moves without Advance, since a name holds no line break. An empty name throws, so
        // callers get at least one character.
        while (at < text.size() && IsNameCharacter(text[at]))
            ++at;
        if (at == begin)
            throw Error(at < text.size() ? fmt::format("'{}' is out of place in a tag", text[at])
                                         : std::string("a tag is not closed"));
        return std::string(text.substr(begin, at - begin));
    }

    /// After its opening quotation mark.
    std::string Value(char quote) {
        std::string value;
        while (at < text.size() && text[at] != quote) {
            if (text[at] == '&') {
                // Entity appends the character and moves on by itself. A quotation mark written as
                // an entity is therefore never compared with the closing mark and does not end the
                // value.
                Entity(value);
                continue;
            }
            value += text[at];
            Advance(1);
        }
        if (at >= text.size())
            throw Error("an attribute's value is not closed");
        Advance(1);
        return value;
    }

    void Entity(std::string& to) {
        const std::size_t end = text.find(';', at);
        // Without a semicolon the entity is empty, matches no name and ends in the error below.
        const std::string_view entity = text.substr(at + 1, end == text.npos ? 0 : end - at - 1);
        static constexpr std::pair<std::string_view, char> Named[] = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        const auto named = std::ranges::find(Named, entity, &std::pair<std::string_view, char>::first);
        // Zero means that nothing was recognised, so a reference to character zero is refused in
        // the same way.
        std::uint32_t code = 0;
        if (named != std::end(Named)) {
            code = static_cast<unsigned char>(named->second);
        } else if (entity.starts_with('#') && entity.size() > 1) {
            // Both "#x41" and "#65" give 65, the letter A; the first is read in base 16 after two
            // characters are dropped, the second in base 10 after one.
            const bool hex = entity[1] == 'x';
            const std::string_view digits = entity.substr(hex ? 2 : 1);
            const auto [stop, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
            // std::from_chars stops at the first character that is no digit, so "12z" is caught by
            // where it stopped, and a number too large for 32 bits by the error.
            if (error != std::errc() || stop != digits.data() + digits.size() || digits.empty())
                code = 0;
        }
        if (code == 0 || code > LargestCharacter)
            throw Error(fmt::format("'&{};' is not a character that the drawing can name",
                                    text.substr(at + 1, std::min<std::size_t>(entity.size(), 16))));
        AppendUtf8(to, code);
        // The two more are the ampersand and the semicolon.
        Advance(entity.size() + 2);
    }

    // Starts on the opening angle bracket and ends just past the element. It calls itself for each
    // child, so the limit on depth also bounds the call stack; the root has depth 0. The count of
    // elements runs over the whole drawing.
    SvgElement Element(int depth) {
        if (depth >= SvgDocument::DeepestNesting)
            throw Error(fmt::format("elements are nested more than {} deep", SvgDocument::DeepestNesting));
        if (++elements > SvgDocument::MostElements)
            throw Error(fmt::format("the drawing has more than {} elements", SvgDocument::MostElements));
        SvgElement element;
        element.line = line;
        Advance(1);
        element.name = Name();
        for (;;) {
            SkipBlanks();
            if (Ahead("/>")) {
                Advance(2);
                return element;
            }
            if (Ahead(">")) {
                Advance(1);
                break;
            }
            std::string attribute = Name();
            SkipBlanks();
            if (!Ahead("="))
                throw Error(fmt::format("the attribute '{}' has no value", attribute));
            Advance(1);
            SkipBlanks();
            if (!Ahead("\"") && !Ahead("'"))
                throw Error(fmt::format("the value of '{}' is not in quotation marks", attribute));
            const char quote = text[at];
            Advance(1);
            // With each name given once, SvgElement::Attribute has a single answer.
            if (std::ranges::any_of(element.attributes, [&](const auto& given) { return given.first == attribute; }))
                throw Error(fmt::format("the attribute '{}' is given twice", attribute));
            // The value comes back with its entities decoded, so the test that follows also
            // refuses an angle bracket that was written as an entity.
            std::string value = Value(quote);
            // The rasteriser takes a value as it stands, up to the tag's end or the next quotation mark.
            if (value.find_first_of("<>") != value.npos || value.find('\0') != value.npos ||
                (value.find('"') != value.npos && value.find('\'') != value.npos))
                throw Error(fmt::format("the value of '{}' holds '<', '>', a zero or both quotation marks", attribute));
            element.attributes.emplace_back(std::move(attribute), std::move(value));
        }
        for (;;) {
            // Text between the children is dropped, which leaves a child's tag, a closing tag or
            // the end of the text.
            SkipMarkup();
            if (at >= text.size())
                throw Error(fmt::format("the <{}> element is not closed", element.name), element.line);
            if (Ahead("</")) {
                Advance(2);
                const std::string closing = Name();
                SkipBlanks();
                if (closing != element.name || !Ahead(">"))
                    throw Error(fmt::format("</{}> closes the <{}> of line {}", closing, element.name, element.line));
                Advance(1);
                return element;
            }
            element.children.push_back(Element(depth + 1));
        }
    }

    std::string_view text;
    std::size_t at = 0;
    int line = 1;
    int elements = 0;
};

// Carries the state of the latest gradient from element to element, so one Writer serves one pass
// over one tree. It points into that tree, which has to outlive it.
class Writer {
public:
    explicit Writer(std::string& to) : to(to) {}

    void Write(const SvgElement& element, std::string_view extra) {
        // An unknown tag goes with its attributes, but its children are written in its place: a
        // path inside an "a" element is still drawn.
        if (!element.IsKnown()) {
            for (const SvgElement& child : element.children)
                Write(child, {});
            return;
        }
        // The rasteriser gives a stop to the gradient begun last, wherever the stop is written, and a shape a copy of
        // the stops that the gradient has when the shape is read: of one alone, it reads past the end. So a shape
        // that would find one is preceded by that stop again, which blends its colour with itself, as one stop is
        // drawn.
        if (element.IsGradient()) {
            firstStop = nullptr;
            stops = 0;
        } else if (element.name == "stop" && ++stops == 1) {
            firstStop = &element;
        } else if (element.IsShape() && stops == 1) {
            // After a gradient with one stop, the first shape gets that stop written before it.
            // The count is then 2, so later shapes add no more until another gradient begins.
            WriteOnce(*firstStop, {});
            ++stops;
        }
        WriteOnce(element, extra);
    }

private:
    // Children go back through Write, not through this method, so that the stops are counted in
    // document order.
    void WriteOnce(const SvgElement& element, std::string_view extra) {
        to += '<';
        to += element.name;
        for (const auto& [attribute, value] : element.attributes) {
            // Only the attribute of exactly this name is dropped; "gradientTransform" on a
            // gradient stays.
            if (attribute == "transform" && !element.IsDrawn())
                continue;
            // The rasteriser reads the path as it was counted, every command with all its numbers.
            const std::string written = element.name == "path" && attribute == "d" ? SvgPath(value).Written() : value;
            // One of the two marks is free, because the Reader refuses a value that holds both.
            // Nothing is turned back into entities.
            const char quote = written.find('"') == written.npos ? '"' : '\'';
            to += fmt::format(" {}={}{}{}", attribute, quote, written, quote);
        }
        // Goes in as it stands, so the caller brings the leading blank and the quotation marks.
        // Only the root gets any.
        to += extra;
        if (element.children.empty()) {
            to += "/>";
            return;
        }
        to += '>';
        for (const SvgElement& child : element.children)
            Write(child, {});
        to += fmt::format("</{}>", element.name);
    }

    std::string& to;
    const SvgElement* firstStop = nullptr; ///< Of the gradient begun last.
    int stops = 0;                         ///< Written so far to that gradient.
};

} // namespace

// The view points into this element and lasts no longer than its attributes. A missing attribute
// and an empty one look the same.
std::string_view SvgElement::Attribute(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &std::pair<std::string, std::string>::first);
    return found == attributes.end() ? std::string_view() : std::string_view(found->second);
}

bool SvgElement::IsShape() const {
    return name == "path" || name == "polygon" || name == "polyline" || name == "line" || name == "rect" ||
           name == "circle" || name == "ellipse";
}

// Also decides which elements keep their transform when written.
bool SvgElement::IsDrawn() const {
    return name == "g" || name == "svg" || IsShape();
}

bool SvgElement::IsGradient() const {
    return name == "linearGradient" || name == "radialGradient";
}

// A name added to the lists above reaches the rasteriser as a tag; any other loses its tag and
// keeps its children.
bool SvgElement::IsKnown() const {
    return IsDrawn() || IsGradient() || name == "defs" || name == "stop";
}

// The tree holds its own copies of names and values, so the text need not outlive this call.
// Faulty text throws, so a finished document has an svg root.
SvgDocument::SvgDocument(std::string_view text) : root(Reader(text).Document()) {}

std::string SvgDocument::Written(std::string_view rootExtra) const {
    std::string text;
    // A new Writer for each call, so the count of stops starts at zero.
    Writer(text).Write(root, rootExtra);
    return text;
}

} // namespace engine
