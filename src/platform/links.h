#pragma once

#include "platform/mailbox.h"

#include <string>
#include <string_view>

namespace zanto::platform {

// True for an http(s) address without spaces or control characters: the only kind that is ever opened or fetched.
bool IsWebAddress(std::string_view address);

// Links out of the game, to the player's browser, and into it.
class LinkService {
public:
    using Browser = std::function<void(const std::string&)>;

    LinkService(Mailbox& mailbox, std::string launchLink, Browser browser);
    static void OpenInDesktopBrowser(const std::string& address);

    // Does nothing unless it is a web address.
    void Open(const std::string& address) const;

    // The link that the game was started with; empty when there was none.
    const std::string& LaunchLink() const { return m_LaunchLink; }
    // A link handed to the game while it runs.
    void Activate(const std::string& link) { m_Activated.Post(link); }
    void OnActivated(std::function<void(std::string)> handler) { m_Activated.Set(std::move(handler)); }

private:
    std::string m_LaunchLink;
    Browser m_Browser;
    EventChannel<std::string> m_Activated;
};

LinkService& Links();

} // namespace zanto::platform
