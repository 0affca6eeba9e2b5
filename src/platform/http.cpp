/*
 * Runs web requests on curl's multi interface without a thread of its own: Get starts a request,
 * and Poll moves all of them on and ends those that are done. Between the two, a request stays in
 * `running` under its curl handle. Results and refusals alike reach the caller through Answer,
 * which posts the callback to the mailbox.
 */
#include "platform/http.h"

#include "platform/links.h"
#include "platform/mailbox.h"

#include <curl/curl.h>

#include <map>

namespace zanto::platform {
namespace {

constexpr std::size_t LongestBody = 64 << 10;
constexpr long TimeoutSeconds = 20;
constexpr long MostRedirects = 5;

struct Request {
    HttpResponse response;
    HttpClient::Callback done;
};

std::size_t AppendToBody(char* data, std::size_t /*itemSize*/, std::size_t length, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    // Tested before anything is added, so the body never grows past the limit: exactly 65536 bytes
    // still pass, one more does not.
    if (body.size() + length > LongestBody)
        return 0; // ends the transfer with an error
    body.append(data, length);
    return length;
}

void Configure(CURL* handle, const std::string& address, std::string& body)
{
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Makes a status of 400 or above an error, so that the text of an error page is not handed on
    // as an answer.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
}

void Answer(Mailbox& mailbox, Request request)
{
    mailbox.Post([request = std::move(request)] { request.done(request.response); });
}

} // namespace

struct HttpClient::Transfers {
    CURLM* multi = nullptr;
    std::map<CURL*, Request> running;

    Transfers()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~Transfers()
    {
        // Requests that are still running are dropped without calling their callbacks. Their
        // handles have to be gone before the multi handle is cleaned up.
        while (!running.empty())
            End(running.begin()->first);
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    Request End(CURL* handle)
    {
        // Extracting moves the map's node and not the request in it, so the body that curl points
        // to stays in place until the handle is cleaned up.
        auto ended = running.extract(handle);
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
        return std::move(ended.mapped());
    }
};

HttpClient::HttpClient(Mailbox& mailbox) : m_Mailbox(mailbox) { }

HttpClient::~HttpClient() = default;

void HttpClient::Get(const std::string& address, Callback done)
{
    if (!IsWebAddress(address)) {
        Answer(m_Mailbox, {{"", "there is no web address to ask"}, std::move(done)});
        return;
    }
    // Curl is set up by the first valid request, so a game that never asks for anything does not
    // start it.
    if (!m_Transfers)
        m_Transfers = std::make_unique<Transfers>();
    CURL* handle = curl_easy_init();
    if (!handle) {
        Answer(m_Mailbox, {{"", "the request cannot be started"}, std::move(done)});
        return;
    }

    // Curl keeps a pointer to the response body. The request therefore goes into the map before
    // Configure runs, and a map's entries stay where they are while others come and go.
    Request& request = m_Transfers->running[handle];
    request.done = std::move(done);
    Configure(handle, address, request.response.body);
    curl_multi_add_handle(m_Transfers->multi, handle);
}

void HttpClient::Poll()
{
    if (!m_Transfers || m_Transfers->running.empty())
        return;

    int remaining = 0;
    curl_multi_perform(m_Transfers->multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(m_Transfers->multi, &remaining)) {
        // Copied before End, since the message is no longer valid once its handle has been
        // removed.
        const CURLcode result = message->data.result;
        Request request = m_Transfers->End(message->easy_handle);
        // Replaces the whole response, so a body that arrived in part is not passed on beside the
        // error.
        if (result != CURLE_OK)
            request.response = {"", curl_easy_strerror(result)};
        Answer(m_Mailbox, std::move(request));
    }
}

} // namespace zanto::platform
