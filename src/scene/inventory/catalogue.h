#pragma once

namespace zanto::scene {

class Stage;

// Creates the inventory and its catalogue from assets/balance/inventory.toml, and registers the items' pictures.
void BuildCatalogue(Stage& stage);

} // namespace zanto::scene
