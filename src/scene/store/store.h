/*
 * Declares the steps that build the store and its services on a shared stage, along with two
 * builders that fill lists. Forward declarations are enough here, as those types appear only by
 * reference.
 */
#pragma once

#include "scene/shell/shell.h"

namespace zanto {
class UIStoreManager;
struct OutsideAddresses;
} // namespace zanto

// The steps of BuildStore.
namespace zanto::scene {

void BuildServices(Stage& stage, const Table& settings);

void BuildStoreOverlay(Stage& stage);
void BuildBoostList(const List& list, UIStoreManager& store);
void BuildPremiumList(Stage& stage, Node& list);
void BuildStorePopups(Stage& stage);

void BuildCloudPopups(Stage& stage);
void BuildSocialPopups(Stage& stage, const OutsideAddresses& addresses);
void BuildPermissionPopups(Stage& stage);
void BuildAdvertClip(Stage& stage);
void BuildProfileScreens(Stage& stage);

} // namespace zanto::scene
