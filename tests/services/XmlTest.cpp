// The XML loader: question-set documents, refusal of malformed ones, and no
// expansion of declared entities.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "engine/services/Xml.h"
#include "tests/services/TempDir.h"

using engine::LoadXmlFile;
using engine::ParseXml;

TEST(Xml, ReadsAQuestionSet) {
    const char* text = R"(<?xml version="1.0" encoding="UTF-8"?>
<data-set xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <record>
    <Question>Fish &amp; chips?</Question>
    <Answers>
      <Answer1 correct="TRUE">Yes</Answer1>
      <!-- a comment takes a place -->
      <Answer2>No</Answer2>
    </Answers>
    <Bonus>100</Bonus>
  </record>
  <group><record><Question>Nested</Question></record></group>
</data-set>)";
    auto doc = ParseXml(text);
    ASSERT_TRUE(doc) << doc.Error();
    auto records = doc->select_nodes("//record");
    ASSERT_EQ(records.size(), 2u);
    pugi::xml_node first = records[0].node();
    EXPECT_STREQ(first.child_value("Question"), "Fish & chips?");
    EXPECT_STREQ(first.child("Answers").child("Answer1").attribute("correct").value(), "TRUE");
    // Whitespace-only text is dropped: the record's first child is an element.
    EXPECT_EQ(first.first_child().type(), pugi::node_element);
    int answersChildren = 0;
    for (pugi::xml_node n : first.child("Answers").children()) {
        (void)n;
        ++answersChildren;
    }
    EXPECT_EQ(answersChildren, 3);  // the comment counts as a position
    EXPECT_STREQ(records[1].node().child_value("Question"), "Nested");
}

TEST(Xml, DeclaredEntitiesAreNeverExpanded) {
    const char* text = R"(<?xml version="1.0"?>
<!DOCTYPE data-set [
  <!ENTITY local SYSTEM "file:///etc/passwd">
  <!ENTITY remote SYSTEM "http://127.0.0.1:9/evil.dtd">
  <!ENTITY word "EXPANDED">
  <!ENTITY lol1 "&word;&word;&word;&word;&word;&word;&word;&word;&word;&word;">
  <!ENTITY lol2 "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;">
]>
<data-set><record><Question>&local;|&remote;|&word;|&lol2;|&lt;ok&gt;</Question></record></data-set>)";
    auto start = std::chrono::steady_clock::now();
    auto doc = ParseXml(text);
    ASSERT_TRUE(doc) << doc.Error();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    std::string q = doc->child("data-set").child("record").child_value("Question");
    EXPECT_EQ(q.find("root:"), std::string::npos);
    EXPECT_EQ(q.find("EXPANDED"), std::string::npos);
    EXPECT_NE(q.find("&word;"), std::string::npos);  // left as written
    EXPECT_NE(q.find("<ok>"), std::string::npos);    // predefined entities still work
}

TEST(Xml, MalformedDocumentsYieldErrorValues) {
    const std::string cases[] = {
        "",
        "   \n ",
        "just text",
        "<a>",
        "<a></b>",
        "<a><b></a></b>",
        "<a",
        "<a x=\"1></a>",
        "<?xml version=\"1.0\"?>",
        "<!-- only a comment -->",
        "<a>&#xFFFFFFFF;</a></a>",
        "<a></a><b></b><",
        "<!DOCTYPE a [<!ENTITY x \"y\">",
        std::string("<a>\0</a>", 8) + "<",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        auto doc = ParseXml(text);
        EXPECT_FALSE(doc);
        EXPECT_FALSE(doc.Error().empty());
    }
}

TEST(Xml, RandomDamageNeverCrashes) {
    const std::string good =
        "<data-set><record><Question>Q</Question><Answers><Answer1 correct=\"true\">A</Answer1>"
        "</Answers><Bonus>5</Bonus><Time>10</Time></record></data-set>";
    std::mt19937 rng(7);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        size_t at = rng() % text.size();
        if (rng() % 2) {
            text[at] = static_cast<char>(rng() % 256);
        } else {
            text.erase(at, 1 + rng() % 10);
        }
        auto doc = ParseXml(text);
        refused += !doc.IsOk();
    }
    EXPECT_GT(refused, 0);
}

TEST(Xml, FileLoadingAndEscaping) {
    services_test::TempDir dir;
    EXPECT_FALSE(LoadXmlFile(dir / "missing.xml"));
    const std::string tricky = "Tom & Jerry <\"quoted\"> 'single'";
    std::string written =
        "<r a=\"" + engine::XmlEscape(tricky) + "\">" + engine::XmlEscape(tricky) + "</r>";
    {
        std::FILE* f = std::fopen((dir / "set.xml").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(written.c_str(), f);
        std::fclose(f);
    }
    auto doc = LoadXmlFile(dir / "set.xml");
    ASSERT_TRUE(doc) << doc.Error();
    EXPECT_EQ(doc->child("r").child_value(), tricky);
    EXPECT_EQ(std::string(doc->child("r").attribute("a").value()), tricky);
}
