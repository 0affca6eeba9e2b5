/*
 * Tests addresses and passes the accepted ones to the browser function that the service was given;
 * Open drops the others without a word.
 */
#include "platform/links.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace zanto::platform {

bool IsWebAddress(std::string_view address)
{
    const auto startsWith = [address](std::string_view scheme) {
        return address.starts_with(scheme) && address.size() > scheme.size();
    };
    // Taken as unsigned, bytes from 80 up, as in UTF-8 letters, are not mistaken for control
    // characters.
    return (startsWith("http://") || startsWith("https://"))
        && std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

LinkService::LinkService(Mailbox& mailbox, std::string launchLink, Browser browser)
    : m_LaunchLink(std::move(launchLink)), m_Browser(std::move(browser)), m_Activated(mailbox)
{
}

void LinkService::OpenInDesktopBrowser(const std::string& address)
{
    if (SDL_OpenURL(address.c_str()) != 0)
        spdlog::warn("Cannot open {}: {}", address, SDL_GetError());
}

void LinkService::Open(const std::string& address) const
{
    if (IsWebAddress(address))
        m_Browser(address);
}

} // namespace zanto::platform
