#pragma once

#include <string>

namespace zanto {

// The game's pages on the web. One that is left empty is never opened.
struct OutsideAddresses {
    std::string appStore;
    std::string socialPage;
    std::string chatInvitation;
    std::string moreGames;
    std::string webSite;
    std::string forum;
};

} // namespace zanto
