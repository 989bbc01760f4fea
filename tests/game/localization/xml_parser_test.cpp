/*
 * Pins down the XML dialect the parser accepts, including where it is looser or stricter than
 * standard XML: entities stay undecoded, closing tags are not matched, only spaces separate
 * attributes, and broken input still gives a tree. Most tests parse a short string and read the
 * result through child lists and attributes or through one path. A path alternates list names and
 * indexes, separated by '>', and may end in "@name" for an attribute or in "_text" or "_name" for
 * the node's own data. The node list and the copying enumerable are tested on their own.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/localization/m_enumerable.h"
#include "game/localization/xml_parser.h"

namespace {

// Collects the names of the child lists, one per distinct name, so repeated elements show up once.
std::vector<std::string> Names(const XMLNode& node) {
    std::vector<std::string> names;
    node.ForEachChildList([&](std::string_view name, const XMLNodeList&) { names.emplace_back(name); });
    return names;
}

TEST(XMLParser, BuildsNamedListsAttributesAndTextInDocumentOrder) {
    XMLDocument doc = XMLParser::Parse(
        "<?xml version=\"1.0\"?>\n"
        "<body kind=\"main\">head<a id=\"1\">one</a>mid<b /><a id='2' x=\"y\">two</a>tail</body>");
    const XMLNode& root = doc.root();
    EXPECT_FALSE(root.HasName());
    EXPECT_TRUE(root.Get("_name").isNone());
    // The single line break between the declaration and <body> is all that is left, as the
    // declaration adds no text.
    EXPECT_EQ(root.Text(), "\n") << "text outside every element belongs to the root";

    // Children sit in lists by name even when there is just one, so the index is needed to reach
    // the node.
    const XMLNode* body = root.GetNode("body>0");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Name(), "body");
    EXPECT_EQ(body->Attribute("kind"), "main");
    EXPECT_EQ(body->Text(), "headmidtail") << "runs between child elements, concatenated";
    // The second <a> comes after <b> but joins the existing list, so the names keep the order of
    // first appearance.
    EXPECT_EQ(Names(*body), (std::vector<std::string>{"a", "b"}));

    const XMLNodeList* as = body->Children("a");
    ASSERT_NE(as, nullptr);
    ASSERT_EQ(as->Count(), 2);
    EXPECT_EQ((*as)[0]->Attribute("id"), "1");
    EXPECT_EQ((*as)[1]->Attribute("id"), "2") << "either quote character delimits a value";
    EXPECT_EQ((*as)[1]->Text(), "two");
    EXPECT_EQ((*as)[2], nullptr);

    // Generic keys and paths.
    EXPECT_EQ(root.GetValue("body>0>a>1>@x"), "y");
    EXPECT_EQ(root.GetValue("body>0>a>0>_text"), "one");
    EXPECT_EQ(root.GetValue("body>0>_name"), "body");
    // Comparing pointers shows that the path leads to the tree's own list and not to a copy.
    EXPECT_EQ(root.GetNodeList("body>0>a"), as);
    EXPECT_EQ(root.GetNode("body>0>a>1"), (*as)[1]);
    EXPECT_EQ(body->Get("a").kind, XMLValue::Kind::List);
    // A value that is not a list ends the walk at once, whatever follows.
    EXPECT_EQ(root.GetValue("body>0>@kind>ignored>parts"), "main");
    // In turn these have an index past the end, an index that is no number, a negative index, an
    // unknown name, a missing attribute, an empty path and an empty last part. Each gives no value
    // instead of an error.
    for (const char* bad : {"body>5", "body>x", "body>-1", "nothing", "body>0>a>1>@missing", "", "body>0>a>"})
        EXPECT_FALSE(root.GetValue(bad)) << bad;
    EXPECT_EQ(root.GetNode("body"), nullptr) << "a list is not a node";
    EXPECT_EQ(root.GetNodeList("body>0"), nullptr) << "a node is not a list";
}

TEST(XMLParser, KeepsTextVerbatim) {
    struct Case {
        const char* xml;
        const char* text;
    };
    // Two rows test the edges of the delimiters. In "x<![CDATA[]]]]>y" the section ends at the
    // last "]]>", so two brackets remain and the text is "x]]y". In "b<!-->c" the same two dashes
    // open and close the comment, so "<!-->" is complete and c is kept as text.
    for (Case c : {
             Case{"<t>Tom &amp; Jerry &lt;3</t>", "Tom &amp; Jerry &lt;3"},
             Case{"<t>  spaced\n\tout  </t>", "  spaced\n\tout  "},
             Case{"<t><![CDATA[<b>bold</b> & <!-- not a comment --> <?no?>]]></t>",
                  "<b>bold</b> & <!-- not a comment --> <?no?>"},
             Case{"<t>a<!-- gone -->b<?pi skipped?>c</t>", "abc"},
             Case{"<t>x<![CDATA[]]]]>y</t>", "x]]y"},
             Case{"<t>a<!---->b<!-->c</t>", "abc"},
             Case{"<t></t>", ""},
         }) {
        XMLDocument doc = XMLParser::Parse(c.xml);
        EXPECT_EQ(doc.root().GetValue("t>0>_text"), c.text) << c.xml;
    }
    XMLDocument doc = XMLParser::Parse("<t a=\"1 &gt; 0\"/>");
    EXPECT_EQ(doc.root().GetValue("t>0>@a"), "1 &gt; 0") << "attribute values are not decoded either";
}

TEST(XMLParser, ElementClosesInItsOwnTagOnlyAfterAnAttributeOrASpace) {
    // "<a/>" makes an open element named "a/": the next element becomes its child.
    XMLDocument open = XMLParser::Parse("<r><a/><b/></r>");
    // Splitting at '>' gives the parts "r", "0", "a/" and "0", so a slash in a name does no harm
    // to the path. The lone </r> closes the innermost element, "b/", and the others stay open
    // until the input ends.
    const XMLNode* slash = open.root().GetNode("r>0>a/>0");
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(slash->Name(), "a/");
    EXPECT_NE(slash->Children("b/"), nullptr);

    XMLDocument closed = XMLParser::Parse("<r><a /><b x=\"1\"/><c flag/><d flag /><e / ></r>");
    const XMLNode& r = *closed.root().GetNode("r>0");
    // All five appearing as siblings proves that none of the first four stayed open and took the
    // next one as its child.
    EXPECT_EQ(Names(r), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(r.GetValue("b>0>@x"), "1");
    for (const char* path : {"c>0", "d>0"}) {
        XMLValue flag = r.GetNode(path)->Get("@flag");
        EXPECT_EQ(flag.kind, XMLValue::Kind::True) << path << ": a bare attribute before \"/>\" holds true";
        // Attribute gives only string values, so a flag that holds true looks absent through it;
        // HasAttribute tells the two apart.
        EXPECT_FALSE(r.GetNode(path)->Attribute("flag"));
        EXPECT_TRUE(r.GetNode(path)->HasAttribute("flag"));
    }
    EXPECT_EQ(r.GetNode("e>0")->Get("@/").kind, XMLValue::Kind::String)
        << "a slash not followed by '>' starts an attribute";
    // An attribute with no value before '>' holds the empty string.
    XMLDocument empty = XMLParser::Parse("<a flag>x</a>");
    EXPECT_EQ(empty.root().GetValue("a>0>@flag"), "");
}

TEST(XMLParser, OnlySpacesSeparateInsideTags) {
    XMLDocument tab = XMLParser::Parse("<Line\ttext=\"k\">x</Line>");
    EXPECT_EQ(tab.root().Children("Line"), nullptr);
    EXPECT_NE(tab.root().Children("Line\ttext=\"k\""), nullptr) << "the tab and the attribute join the name";

    XMLDocument newline = XMLParser::Parse("<Line text=\"a\"\nid=\"b\" other=\"c\">x</Line>");
    const XMLNode& line = *newline.root().GetNode("Line>0");
    EXPECT_EQ(line.Attribute("text"), "a");
    EXPECT_FALSE(line.Attribute("id")) << "an attribute after a line break is not recognised";
    // After the closing quote only a space is skipped, so the line break becomes the first
    // character of the next name. The space after "b" then separates normally, and "other" is read
    // as usual.
    EXPECT_EQ(line.Attribute("\nid"), "b");
    EXPECT_EQ(line.Attribute("other"), "c");

    // Spaces around '=' end the attribute before its value.
    XMLDocument spaced = XMLParser::Parse("<a x = \"1\">t</a>");
    EXPECT_EQ(spaced.root().GetValue("a>0>@x"), "");
    EXPECT_EQ(spaced.root().GetValue("a>0>_text"), "t");

    // A later attribute of the same name replaces the value.
    XMLDocument twice = XMLParser::Parse("<a x=\"1\" x=\"2\"/>");
    EXPECT_EQ(twice.root().GetValue("a>0>@x"), "2");
}

TEST(XMLParser, ToleratesBrokenStructure) {
    // Closing tags are not matched: "</x>" closes whatever is open.
    XMLDocument mismatched = XMLParser::Parse("<a><b>t</x>u</a>");
    EXPECT_EQ(mismatched.root().GetValue("a>0>b>0>_text"), "t");
    EXPECT_EQ(mismatched.root().GetValue("a>0>_text"), "u");

    // Stray closing tags at the top are ignored, and later elements still land at the top.
    XMLDocument stray = XMLParser::Parse("</a></b /><c>ok</c>");
    EXPECT_EQ(stray.root().GetValue("c>0>_text"), "ok");

    // Unclosed elements end with the document; text after the last tag is dropped.
    XMLDocument unclosed = XMLParser::Parse("<a><b>text<c>more");
    EXPECT_NE(unclosed.root().GetNode("a>0>b>0>c>0"), nullptr);
    EXPECT_EQ(unclosed.root().GetValue("a>0>b>0>_text"), "text");
    EXPECT_EQ(unclosed.root().GetValue("a>0>b>0>c>0>_text"), "");

    // "<>" gives no element: its '>' starts the next element's name.
    XMLDocument empty = XMLParser::Parse("<r><>x<y>z</y></r>");
    // Children takes the name as it is; a path could not reach ">y", since it would be split at
    // the '>'.
    EXPECT_NE(empty.root().GetNode("r>0")->Children(">y"), nullptr);
    EXPECT_EQ(empty.root().GetValue("r>0>_text"), "x");

    // A comment inside a tag disappears from the name; an unterminated comment eats the rest.
    XMLDocument split = XMLParser::Parse("<na<!-- c -->me>v</name><x><!-- open");
    EXPECT_EQ(split.root().GetValue("name>0>_text"), "v");
    EXPECT_EQ(split.root().GetValue("x>0>_text"), "");

    // An unterminated quote swallows the rest of the document into the value.
    XMLDocument quote = XMLParser::Parse("<a v=\"open><b>x</b>");
    // The path gives nothing at all, not a partial value, and the <b> inside the quote never
    // becomes an element.
    EXPECT_EQ(quote.root().GetValue("a>0>@v"), std::nullopt);
    EXPECT_EQ(quote.root().GetNode("a>0>b>0"), nullptr);
}

TEST(XMLParser, WideElementsKeepEveryNameAndAttribute) {
    // Past a handful of names the reader indexes them; the tree must read the same either way.
    std::string xml = "<r";
    for (int i = 0; i < 30; ++i) xml += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    // One early and one late attribute are repeated, so replacing has to find names at both ends
    // of a long set.
    xml += " a3=\"again\" a29=\"last\">";
    // The second round starts after all thirty names exist, so each child must be added to a list
    // made much earlier. For example, c0 holds "0" from the first round and "1" from the second.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 30; ++i)
            xml += "<c" + std::to_string(i) + ">" + std::to_string(round) + "</c" + std::to_string(i) + ">";
    xml += "</r>";
    XMLDocument doc = XMLParser::Parse(xml);
    const XMLNode& r = *doc.root().GetNode("r>0");
    std::vector<std::string> names = Names(r);
    ASSERT_EQ(names.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(names[static_cast<std::size_t>(i)], "c" + std::to_string(i));
        const XMLNodeList* list = r.Children("c" + std::to_string(i));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->Count(), 2) << i;
        EXPECT_EQ((*list)[1]->Text(), "1");
    }
    EXPECT_EQ(r.Attribute("a0"), "0");
    EXPECT_EQ(r.Attribute("a3"), "again");
    EXPECT_EQ(r.Attribute("a29"), "last");
    int attributes = 0;
    r.ForEachAttribute([&](std::string_view, std::string_view, bool) { ++attributes; });
    // Thirty-two attributes were written, but the two repeats replaced values and added no
    // entries.
    EXPECT_EQ(attributes, 30);
}

TEST(XMLNodeList, PushAppendsAndPopTakesTheLast) {
    XMLDocument doc = XMLParser::Parse("<a>1</a><a>2</a><a>3</a>");
    XMLNodeList* list = doc.root().Children("a");
    ASSERT_NE(list, nullptr);
    const XMLNode* first = (*list)[0];
    // Pop takes the node off the list without destroying it, so it can still be read and pushed
    // back below.
    const XMLNode* last = list->Pop();
    EXPECT_EQ(last->Text(), "3");
    EXPECT_EQ(list->Count(), 2);
    // Push returns the new count: two nodes remained, so this gives 3.
    EXPECT_EQ(list->Push(last), 3);
    EXPECT_EQ(list->Last(), last);
    EXPECT_EQ(list->Pop(), last);
    EXPECT_EQ(list->Pop()->Text(), "2");
    EXPECT_EQ(list->Pop(), first);
    // Popping an empty list gives null, and the list can still be filled again afterwards.
    EXPECT_EQ(list->Pop(), nullptr);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(list->Push(first), 1);
}

TEST(XMLParser, AnyPrefixOrNoiseStillGivesATree) {
    const std::string doc =
        "<?xml version=\"1.0\"?><!-- c --><body><Languages><English tag=\"en\" /></Languages><Text>"
        "<Line text=\"k\"><en><![CDATA[<x>]]> &amp;</en></Line><Line text='q' flag/></Text></body>";
    // Cutting after every byte, from the empty string to the whole document, ends the input inside
    // each kind of markup once: declaration, comment, quote, CDATA section and tag.
    for (std::size_t n = 0; n <= doc.size(); ++n) {
        XMLDocument d = XMLParser::Parse(doc.substr(0, n));
        (void)d.root().GetValue("body>0>Text>0>Line>0>en>0>_text");
    }
    // The fixed seed repeats the same 200 inputs in each run, so a failure can be reproduced. The
    // results are thrown away; what counts is that parsing and lookup return.
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        std::string noise(static_cast<std::size_t>(rng() % 300), '\0');
        // The literal holds 24 characters before its terminator, so % 24 reaches them all,
        // including the embedded zero byte and 0xff. Markup characters dominate, which makes
        // half-formed tags frequent.
        for (char& c : noise) c = "<>/?!-[]CDATA =\"' \t\nab\0\xff"[rng() % 24];
        XMLDocument d = XMLParser::Parse(noise);
        (void)d.root().GetNodeList("a");
    }
}

TEST(MEnumerable, EnumeratesACopyStartingBeforeTheFirstElement) {
    std::vector<std::string> source{"a", "b"};
    MEnumerable<std::string> items(source);
    // Changing the source after construction shows that the enumerable holds its own elements:
    // "ab" is still read below.
    source[0] = "changed";
    MEnumerator<std::string> e = items.GetEnumerator();
    std::string seen;
    while (e.MoveNext()) seen += e.Current();
    EXPECT_EQ(seen, "ab");
    EXPECT_FALSE(e.MoveNext()) << "stays past the end";
    // Reset goes back to before the first element, so MoveNext must be called again before Current
    // is read.
    e.Reset();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), "a");
    EXPECT_FALSE(MEnumerable<int>({}).GetEnumerator().MoveNext());
}

}  // namespace
