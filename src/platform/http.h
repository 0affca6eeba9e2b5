#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zanto::platform {

class Mailbox;

struct HttpResponse {
    std::string body;
    std::string error; // empty when the request succeeded
};

// Fetches short texts from the web without ever making a frame wait.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Mailbox& mailbox);
    ~HttpClient();

    // Anything but an http(s) address, the empty one included, is answered with an error and nothing is sent.
    void Get(const std::string& address, Callback done);
    // Moves the running requests on. Platform calls it every frame.
    void Poll();

private:
    struct Transfers;

    Mailbox& m_Mailbox;
    std::unique_ptr<Transfers> m_Transfers; // made by the first request
};

HttpClient& Http();

} // namespace zanto::platform
