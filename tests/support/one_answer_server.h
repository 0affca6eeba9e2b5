#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace zanto {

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
            m_Answered = true;
        });
    }

    ~OneAnswerServer()
    {
        shutdown(m_Socket, SHUT_RDWR);
        m_Thread.join();
        close(m_Socket);
    }

    // Whether the answer has been sent and the connection closed.
    bool Answered() const { return m_Answered; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(ntohs(m_Address.sin_port)); }

private:
    int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in m_Address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::atomic<bool> m_Answered = false;
    std::thread m_Thread;
};

} // namespace zanto
