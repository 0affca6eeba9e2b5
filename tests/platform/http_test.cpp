#include "platform/http.h"

#include "platform_test.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace zanto::platform {
namespace {

// Answers one request on a local port.
class OneAnswerServer {
public:
    explicit OneAnswerServer(std::string answer)
    {
        auto* address = reinterpret_cast<sockaddr*>(&m_Address);
        socklen_t size = sizeof m_Address;
        EXPECT_TRUE(bind(m_Socket, address, size) == 0 && listen(m_Socket, 1) == 0);
        getsockname(m_Socket, address, &size);
        m_Thread = std::thread([this, answer = std::move(answer)] {
            const int client = accept(m_Socket, nullptr, nullptr);
            char request[1024];
            recv(client, request, sizeof request, 0);
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        });
    }

    ~OneAnswerServer()
    {
        shutdown(m_Socket, SHUT_RDWR);
        m_Thread.join();
        close(m_Socket);
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(ntohs(m_Address.sin_port)); }

private:
    int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in m_Address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::thread m_Thread;
};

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
