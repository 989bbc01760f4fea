#pragma once
// A small, tolerant XML reader for the localization files. One pass over the characters, no validation:
// - declarations "<? ... ?>" and comments "<!-- ... -->" are skipped; CDATA sections "<![CDATA[ ... ]]>"
//   add their characters verbatim to the text;
// - text and attribute values are kept as written: no entity decoding, no trimming;
// - only the space character separates a name from its attributes and attributes from each other (tabs and
//   line breaks become part of names);
// - an element ends in its own tag only with an attribute or a space before "/>": in "<a/>" the slash is
//   part of the name "a/" and the element stays open;
// - closing tags are not matched against the open element, a stray one at the top is ignored, and
//   elements left open simply end with the document.
// Any input, including binary or truncated data, gives a tree.
#include <string>

#include "game/localization/xml_node.h"

class XMLParser {
  public:
    static XMLDocument Parse(std::string content);
};
