/*
 * Converts question sets between XML text and Question lists, and decides whether a set that was
 * read may be accepted. Reading parses the whole text into a tree, walks it for records and fills
 * one Question per record, while a shared QuestionSetRead gathers the error, warnings and counts.
 * A malformed number or truth value ends the load, whereas a refused or missing resource only
 * blanks that reference and leaves a warning. CheckOutsideSet works on the finished read and turns
 * refused names into a rejection. Writing produces the element names that the reader looks for.
 */
#include "games/trivia/rules/QuestionSetXml.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>

#include "base/ContentName.h"
#include "base/ShortestNumber.h"
#include "base/Text.h"
#include "games/trivia/rules/QuizRules.h"

namespace Orbet {

using tovani::base::IsSafeContentName;
using tovani::base::Trim;
using tovani::base::XmlEscape;
using Types::Answer;
using Types::Question;

namespace {

// The text of every text and CDATA node below `node`, in document order.
// Walks the tree with parent links instead of recursion, so a deeply nested
// element cannot exhaust the stack.
void CollectText(const pugi::xml_node& node, std::string& out) {
    pugi::xml_node c = node.first_child();
    while (c) {
        // Markup inside a text element is dropped but its text is kept: "a", then a nested element
        // holding "b", then "c" gives "abc". Comment nodes add nothing.
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            out += c.value();
        } else if (c.type() == pugi::node_element && c.first_child()) {
            c = c.first_child();
            continue;
        }
        while (c && !c.next_sibling() && c != node) c = c.parent();
        // The climb stops at `node` itself, so the walk never strays into the siblings of the
        // element being read.
        if (!c || c == node) break;
        c = c.next_sibling();
    }
}

std::string InnerText(const pugi::xml_node& node) {
    std::string out;
    CollectText(node, out);
    return out;
}

// A whole 32-bit number, blanks around it allowed, an optional sign.
bool ParseInt32(std::string_view text, int& out) {
    text = Trim(text);
    // std::from_chars accepts a leading minus but not a leading plus, so the plus is removed
    // first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the error code catches 2147483648, which does not fit, and the end
    // pointer catches trailing characters, as in "5.5" or "12a". `out` keeps its old value on
    // failure.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

// Accepts only the words true and false, in any ASCII letter case and with blanks around them; "1"
// and "yes" fail. `out` is written only on success.
bool ParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    auto equalsNoCase = [&](std::string_view word) {
        // `word` must be given in lower case, because only the characters of `text` are folded.
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsNoCase("true")) {
        out = true;
        return true;
    }
    if (equalsNoCase("false")) {
        out = false;
        return true;
    }
    return false;
}

// Holds the state of one read. Both members are references, so a Reader must not outlive the check
// and the result it was built with.
struct Reader {
    const ResourceCheck& exists;
    QuestionSetRead& read;

    // A picture or sound reference: kept only if the name is safe and the
    // resource exists.
    std::string Resource(std::string_view name, const char* folder, const std::string& question) {
        if (name.empty()) return {};
        // The name is judged before it is joined to a folder, so a refused name never reaches the
        // `exists` callback. The count lets CheckOutsideSet reject the whole set later, while a
        // missing resource leaves only a warning.
        if (!IsSafeContentName(name)) {
            ++read.unsafeNames;
            read.warnings.push_back("Refused the resource name \"" + std::string(name) +
                                    "\" in the question \"" + question + "\"");
            return {};
        }
        if (exists && !exists(std::string(folder) + std::string(name))) {
            read.warnings.push_back("Missing resource " + std::string(folder) + std::string(name) +
                                    " in the question \"" + question + "\"");
            return {};
        }
        return std::string(name);
    }

    // Fills `q` from the children of one record, in whatever order they come. Children with other
    // names are ignored, and a repeated element overwrites the earlier one. False means that
    // read.error is set and the whole load must stop.
    bool Record(const pugi::xml_node& record, Question& q) {
        // The text first, so messages about the other children can name it.
        if (pugi::xml_node text = record.child("Question")) q.question = InnerText(text);
        for (pugi::xml_node c = record.first_child(); c; c = c.next_sibling()) {
            const std::string_view name = c.name();
            if (name == "Question") {
                q.question = InnerText(c);
            } else if (name == "Followup") {
                q.followup = InnerText(c);
                if (pugi::xml_attribute a = c.attribute("image"))
                    q.followupImage = Resource(a.value(), kImagesFolder, q.question);
                if (pugi::xml_attribute a = c.attribute("sound"))
                    q.followupSound = Resource(a.value(), kSoundsFolder, q.question);
            } else if (name == "Image") {
                q.image = Resource(InnerText(c), kImagesFolder, q.question);
            } else if (name == "Sound") {
                q.sound = Resource(InnerText(c), kSoundsFolder, q.question);
            } else if (name == "Video") {
                // An empty Video element passes silently; only one with text earns a warning.
                if (!InnerText(c).empty())
                    read.warnings.push_back(
                        "Videos are not supported; the video of the question \"" + q.question +
                        "\" is left out");
            } else if (name == "Bonus" || name == "Time") {
                int value = 0;
                // Absent Bonus and Time elements leave the Question's own defaults, but one that
                // is present and empty or fractional fails the load.
                if (!ParseInt32(InnerText(c), value)) {
                    read.error = "The " + std::string(name) + " \"" + InnerText(c) +
                                 "\" of the question \"" + q.question + "\" is not a whole number";
                    return false;
                }
                (name == "Bonus" ? q.bonus : q.time) = static_cast<float>(value);
            } else if (name == "Answers") {
                // A second Answers element replaces the first list instead of extending it.
                q.answers.clear();
                // Every child node takes one position, even a comment or an element with another
                // name, which adds a default Answer. A comment between the first two answers
                // therefore puts the second at index 2. Whitespace-only text is not kept by
                // pugi::parse_default, so indentation takes no position.
                for (pugi::xml_node a = c.first_child(); a; a = a.next_sibling()) {
                    Answer answer;
                    const std::string_view an = a.name();
                    // The name only has to contain "Answer", so the number in Answer1 or Answer12
                    // is not read; document order alone sets the position.
                    if (a.type() == pugi::node_element &&
                        an.find("Answer") != std::string_view::npos) {
                        answer.answer = InnerText(a);
                        // Without a `correct` attribute the answer keeps its default flag; with
                        // one, any value other than true or false fails the load.
                        if (pugi::xml_attribute cor = a.attribute("correct")) {
                            if (!ParseBool(cor.value(), answer.isCorrect)) {
                                read.error = "The correct value \"" + std::string(cor.value()) +
                                             "\" of an answer of the question \"" + q.question +
                                             "\" is neither true nor false";
                                return false;
                            }
                        }
                        if (pugi::xml_attribute im = a.attribute("image"))
                            answer.image = Resource(im.value(), kImagesFolder, q.question);
                        if (pugi::xml_attribute so = a.attribute("sound"))
                            answer.sound = Resource(so.value(), kSoundsFolder, q.question);
                    }
                    q.answers.push_back(std::move(answer));
                }
            }
        }
        return true;
    }

    // Every <record> element at any depth is a question, in document order
    // (records nested inside records count too). Iterative: nesting depth
    // costs no stack.
    bool Walk(const pugi::xml_node& root, std::vector<Question>& out) {
        pugi::xml_node c = root.first_child();
        while (c) {
            if (c.type() == pugi::node_element) {
                if (std::string_view(c.name()) == "record") {
                    Question q;
                    // Questions found before a failure remain in `out`, so the caller has to
                    // discard them.
                    if (!Record(c, q)) return false;
                    out.push_back(std::move(q));
                    ++read.recordsRead;
                }
                // A record's children are visited too, after the record itself has been stored, so
                // an outer record comes before the ones nested in it.
                if (c.first_child()) {
                    c = c.first_child();
                    continue;
                }
            }
            while (c && !c.next_sibling() && c != root) c = c.parent();
            if (!c || c == root) break;
            c = c.next_sibling();
        }
        return true;
    }
};

}  // namespace

QuestionSetRead ReadQuestionSet(std::string_view xmlText, const std::vector<Question>& existing,
                                bool append, const ResourceCheck& exists, int answerSlots) {
    // `ok` stays false until the last step, so each early return below reports a failure.
    QuestionSetRead read;
    pugi::xml_document doc;
    // Comments stay nodes (they take an answer position). Without
    // parse_doctype a DOCTYPE is skipped and its entities stay unexpanded.
    constexpr unsigned kOptions =
        (pugi::parse_default | pugi::parse_comments) & ~pugi::parse_doctype;
    pugi::xml_parse_result parsed =
        doc.load_buffer(xmlText.data(), xmlText.size(), kOptions, pugi::encoding_auto);
    if (!parsed) {
        read.error = std::string("Not well-formed XML: ") + parsed.description() + " at offset " +
                     std::to_string(parsed.offset);
        return read;
    }
    if (!doc.document_element()) {
        read.error = "Not well-formed XML: no root element";
        return read;
    }
    // New questions are collected apart from read.questions, which therefore stays empty if a
    // later record fails.
    std::vector<Question> fresh;
    Reader reader{exists, read};
    if (!reader.Walk(doc, fresh)) {
        // Walk has already counted the records before the bad one; the reset makes a failed read
        // report none.
        read.recordsRead = 0;
        return read;
    }
    if (answerSlots >= 0) {
        // Only the newly read questions are measured, not those in `existing`. With 4 slots, a
        // question with 6 answers sets largestMissingSlot to 5, the 0-based position of its last
        // answer.
        for (const Question& q : fresh) {
            const int count = static_cast<int>(q.answers.size());
            if (count > answerSlots && count - 1 > read.largestMissingSlot)
                read.largestMissingSlot = count - 1;
        }
    }
    if (append) {
        read.questions = existing;
        read.questions.insert(read.questions.end(), std::make_move_iterator(fresh.begin()),
                              std::make_move_iterator(fresh.end()));
    } else {
        read.questions = std::move(fresh);
    }
    read.ok = true;
    return read;
}

// Adding 1 turns the 0-based position into a number of slots: 5 yields a message asking for 6.
std::string MissingSlotsMessage(int largestMissingSlot) {
    if (largestMissingSlot <= 0) return {};
    return "Some of the questions in the Xml file have more answers than the maximum number of "
           "Answer Objects you have in the game. Increase the number of Answer Objects to " +
           std::to_string(largestMissingSlot + 1) +
           " to accomodate the extra answers. Read more about it in the documentation file.";
}

namespace {

// Bonus and Time in their shortest decimal form, never in exponent form
// ("100000", not "1e+05"), so that the reader, which takes whole 32-bit
// numbers, reads back every whole value it could have read. Whole values
// are held to that range: the float nearest INT_MAX is 2^31, one past it.
std::string WriteNumber(float value) {
    // NaN and the infinities have no whole-number form, and converting them to int would be
    // undefined.
    if (!std::isfinite(value)) return "0";
    if (value == std::trunc(value)) {
        // The clamp is done in double, which holds INT_MAX exactly, so a float of 2147483648
        // becomes 2147483647 before the cast and does not overflow it.
        const double whole = std::clamp(static_cast<double>(value), static_cast<double>(INT_MIN),
                                        static_cast<double>(INT_MAX));
        return std::to_string(static_cast<int>(whole));
    }
    return tovani::base::ShortestFixedNumber(value);
}

}  // namespace

// Output follows the order of the list, and texts and resource names pass through XmlEscape, so
// markup characters in them cannot break the document. Empty Image and Sound elements and
// attributes are omitted, while Answers, Followup, Bonus and Time are written for every record.
std::string WriteQuestionSet(const std::vector<Question>& questions) {
    std::string x;
    x += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    x += "<data-set xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n";
    for (const Question& q : questions) {
        x += "  <record>\n";
        x += "    <Question>" + XmlEscape(q.question) + "</Question>\n";
        if (!q.image.empty()) x += "    <Image>" + XmlEscape(q.image) + "</Image>\n";
        if (!q.sound.empty()) x += "    <Sound>" + XmlEscape(q.sound) + "</Sound>\n";
        x += "    <Answers>\n";
        // Answers are numbered from 1 within each question, and the same number has to appear in
        // the opening and closing tags.
        int k = 1;
        for (const Answer& a : q.answers) {
            const std::string n = std::to_string(k++);
            x += "      <Answer" + n;
            if (!a.image.empty()) x += " image=\"" + XmlEscape(a.image) + "\"";
            if (!a.sound.empty()) x += " sound=\"" + XmlEscape(a.sound) + "\"";
            x += a.isCorrect ? " correct=\"true\">" : " correct=\"false\">";
            x += XmlEscape(a.answer) + "</Answer" + n + ">\n";
        }
        x += "    </Answers>\n";
        x += "    <Followup";
        if (!q.followupImage.empty()) x += " image=\"" + XmlEscape(q.followupImage) + "\"";
        if (!q.followupSound.empty()) x += " sound=\"" + XmlEscape(q.followupSound) + "\"";
        x += ">" + XmlEscape(q.followup) + "</Followup>\n";
        x += "    <Bonus>" + WriteNumber(q.bonus) + "</Bonus>\n";
        x += "    <Time>" + WriteNumber(q.time) + "</Time>\n";
        x += "  </record>\n";
    }
    x += "</data-set>\n";
    return x;
}

// Tests run from the general to the particular, and the first failure supplies the message. If the
// read appended to a list, the earlier questions are checked as well, since they are part of
// read.questions.
std::string CheckOutsideSet(const QuestionSetRead& read) {
    if (!read.ok) return read.error.empty() ? "The question list could not be read" : read.error;
    if (read.questions.empty()) return "The question list holds no questions";
    // The reader has already blanked the refused names, so this count is the only remaining sign
    // of them.
    if (read.unsafeNames > 0)
        return "The question list names pictures or sounds outside their folders";
    for (const Question& q : read.questions) {
        if (q.question.empty()) return "A question of the list has no text";
        // Starting from false means that a question without any answers is rejected too.
        bool anyCorrect = false;
        for (const Answer& a : q.answers) anyCorrect = anyCorrect || a.isCorrect;
        if (!anyCorrect) return "The question \"" + q.question + "\" has no correct answer";
    }
    return {};
}

}  // namespace Orbet
