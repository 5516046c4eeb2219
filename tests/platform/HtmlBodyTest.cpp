#include <gtest/gtest.h>

#include "platform/HtmlBody.h"

TEST(ExtractHtmlBody, ReadsTheBodyAsABrowserReadsItsText) {
    const std::pair<std::string, std::string> cases[] = {
        {"<body>A&#65;B</body>", "AAB"},
        {"<html><head><title>T</title></head><body><b>bold</b> text</body></html>", "bold text"},
        {"no body <i>here</i>", "no body here"},
        {"<body>one<p>two</p><p>three</body>", "one\r\ntwo\r\nthree"},
        {"<p>first</p>", "first"},                        // a paragraph at the start breaks nothing
        {"\xC3\xA4\xC3\xB6<p>x", "\xC3\xA4\xC3\xB6x"},    // nor after two characters of four bytes
        {"<body><a title=\"&#65;\">x</a></body>", "x"},   // nothing of a tag is copied
        {"<body>\xC3\xA4<br>\xC3\xB6</body>", "\xC3\xA4\xC3\xB6"},
        // A "<" or ">" that starts or ends no markup is text.
        {"a]]>b & c", "a]]>b & c"},
        {"1 < 2 > 0, a<3, b<=c, x</", "1 < 2 > 0, a<3, b<=c, x</"},
        {"<a title=\"x > y\" alt='>'>link</a >", "link"},
        {"<a b=c\">d\">e", "d\">e"},                      // a quote inside an unquoted value
        {"x<!-- a > b -->y<!---->z<!-->!", "xyz!"},
        {"<!DOCTYPE html>x<?pi a?>y</>z</ b>!", "xyz!"},
        {"x<b title='open", "x"},                         // markup left open takes the rest
        // References: named ones with or without their ";" as HTML allows, decimal and hexadecimal.
        {"<body>a &amp; b; #1</body>", "a & b; #1"},
        {"&lt;p&gt; &quot;q&quot; &apos; &nbsp;|", "<p> \"q\" ' \xC2\xA0|"},
        {"&amp &ampx &notit; &notin; &copy2", "& &x \xC2\xACit; \xE2\x88\x89 \xC2\xA9" "2"},
        {"&unknown; &AMP; &Amp; & &; &#", "&unknown; & &Amp; & &; &#"},
        {"&NotNestedGreaterGreater;&fjlig;", "\xE2\xAA\xA2\xCC\xB8" "fj"},
        {"&#8364; &#x41; &#X1F600; &#00065 &#65x", "\xE2\x82\xAC A \xF0\x9F\x98\x80 A Ax"},
        {"&#0; &#55296; &#1114112; &#99999999999999; &#128;",
         "\xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD \xE2\x82\xAC"},  // U+FFFD, and 128 in code page 1252
        {"&#; &#x; &#xg;", "&#; &#x; &#xg;"},
    };
    for (const auto& [html, text] : cases) EXPECT_EQ(ExtractHtmlBody(html), text) << html;
}
