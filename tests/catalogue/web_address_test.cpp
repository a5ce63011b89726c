// Which addresses the catalogue hands to the browser, and how the link code
// is joined to an address.
#include "catalogue/products/web_address.h"

#include <gtest/gtest.h>

namespace tarnix {
namespace {

// One address and whether is_web_address is expected to accept it; the struct carries no label, so
// failures are told apart by the address that the test streams out.
struct AddressCase {
    const char* address;
    bool web;
};

class WebAddress : public testing::TestWithParam<AddressCase> {};

// The accepted cases differ only in scheme case and in an empty query value. The refused ones are
// empty text, a bare query, a path, other schemes, a missing host and a host with a space.
TEST_P(WebAddress, OnlyHttpAndHttpsWithAHostAreOpened) {
    EXPECT_EQ(is_web_address(GetParam().address), GetParam().web) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(Cases, WebAddress,
                         testing::Values(AddressCase{"https://www.tarnix.example/p?PL=7", true},
                                         AddressCase{"http://www.tarnix.example/", true},
                                         AddressCase{"HTTPS://WWW.TARNIX.EXAMPLE/?PL=", true},
                                         AddressCase{"", false}, AddressCase{"?PL=", false},
                                         AddressCase{"file:///etc/passwd", false},
                                         AddressCase{"/usr/bin/xterm", false},
                                         AddressCase{"xterm", false},
                                         AddressCase{"javascript:alert(1)", false},
                                         AddressCase{"ftp://files.tarnix.example/", false},
                                         AddressCase{"mailto:sales@tarnix.example", false},
                                         AddressCase{"https:///no-host", false},
                                         AddressCase{"https://bad host.example/", false}));

// Whatever the address already holds, and even when the key or the address is empty, the key is
// joined on with "?PL=", as the three expectations show.
TEST(WithLinkCode, AppendsTheKeyWithoutAnyCheck) {
    EXPECT_EQ(with_link_code("https://h.example/", "AB12"), "https://h.example/?PL=AB12");
    EXPECT_EQ(with_link_code("https://h.example/?x=1", ""), "https://h.example/?x=1?PL=");
    EXPECT_EQ(with_link_code("", "AB12"), "?PL=AB12");
}

}  // namespace
}  // namespace tarnix
