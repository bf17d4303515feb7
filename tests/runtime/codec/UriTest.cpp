/*
 * Checks the percent coding of URIs and the splitting of query text into values, with malformed
 * escapes among the input.
 */
#include "runtime/codec/Uri.h"

#include <gtest/gtest.h>

namespace {

TEST(Uri, ReservedSignsAreNeitherEncodedNorDecoded) {
    EXPECT_EQ(rt::encodeUri("a b/あ?x=1&%"), "a%20b/%E3%81%82?x=1&%25");
    // %3D and %2f stay as they would yield reserved signs; %zz and the cut-off %4 are no escapes.
    EXPECT_EQ(rt::decodeUri("%3Cp%20n%3D%E3%81%82%2f%zz%4"), "<p n%3Dあ%2f%zz%4");
}

TEST(Uri, VariablesSplitAtTheFirstEqualsSign) {
    // The text is split at & before it is decoded, so %26 ends up inside n.
    const rt::UrlVariables values("d=<p n=\"%41\">&empty=&n=a%26b");
    EXPECT_EQ(values.get("d"), "<p n=\"A\">");
    EXPECT_EQ(values.get("n"), "a&b");
    EXPECT_EQ(values.get("missing"), "");
}

}  // namespace
