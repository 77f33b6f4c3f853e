// storeLink: whether a web address leads to one of the app stores (or the
// affiliate-link network) that the more-games page and list send the player
// to in the system browser.
//
// The address must be an http or https address; its host (after any user
// part, before any port, path, query or fragment, in any case) must equal a
// listed host or end with "." and a listed host. An address that merely holds
// a store's name elsewhere, or names it as a user before "@", is no store
// link.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

/// The host of an http or https address in lower case; nullopt for any other text.
[[nodiscard]] std::optional<std::string> webAddressHost(std::string_view url);

[[nodiscard]] bool isStoreLink(std::string_view url, std::span<const std::string> storeHosts);

}  // namespace game
