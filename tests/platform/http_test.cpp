/*
 * Fetches answers from local servers and checks the body or the error that reaches the callback.
 * Fetch runs frames until the callback has been called, so a request that fails must answer too,
 * or the loop would not end.
 */
#include "platform/http.h"

#include "platform_test.h"
#include "support/one_answer_server.h"

#include <unistd.h>

namespace zanto::platform {
namespace {

class HttpTest : public PlatformTest {
protected:
    HttpTest() { setenv("no_proxy", "127.0.0.1", 1); }

    HttpResponse Fetch(const std::string& address)
    {
        std::optional<HttpResponse> response;
        Http().Get(address, [&](const HttpResponse& answer) { response = answer; });
        EXPECT_FALSE(response) << "answered inside the call";
        while (!response) {
            Frame();
            usleep(200);
        }
        return *response;
    }
};

TEST_F(HttpTest, DeliversTheBodyInALaterFrame)
{
    const HttpResponse response = Fetch(OneAnswerServer("HTTP/1.0 200 OK\r\n\r\nS").Address());
    EXPECT_EQ(response.body, "S");
    EXPECT_EQ(response.error, "");
}

TEST_F(HttpTest, AFailureHasAnErrorAndNoBody)
{
    // The 404 and the oversized answer of 1 MiB do carry a body, which must not be passed on. The
    // redirect shows that a file address is refused as a target as well as when asked for
    // directly.
    const HttpResponse failures[] = {
        Fetch(""),
        Fetch("file:///etc/hostname"),
        Fetch(OneAnswerServer("HTTP/1.0 404 Not Found\r\n\r\nS").Address()),
        Fetch(OneAnswerServer("HTTP/1.0 302 Found\r\nLocation: file:///etc/hostname\r\n\r\n").Address()),
        Fetch(OneAnswerServer("HTTP/1.0 200 OK\r\n\r\n" + std::string(1 << 20, 'S')).Address()),
    };
    for (const HttpResponse& failure : failures) {
        EXPECT_NE(failure.error, "");
        EXPECT_EQ(failure.body, "");
    }
}

} // namespace
} // namespace zanto::platform
