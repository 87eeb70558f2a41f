#pragma once
// Lets the floor tutorial find the rows it points at in the open menus.
namespace menus {

void InstallTutorialRowFinder();

}  // namespace menus
