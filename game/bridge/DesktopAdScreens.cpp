/*
 * Forwards each request to the class or hook that draws it and moves the answer callback along, so
 * nothing is kept here between calls.
 */
#include "game/bridge/DesktopAdScreens.h"

#include "game/bridge/AdMessageBox.h"
#include "game/bridge/AdVideoOverlay.h"
#include "game/bridge/BridgeUpHooks.h"

void DesktopAdScreens::showVideo(const std::string& parameter, std::function<void(bool watched)> done) {
  AdVideoOverlay::Show(parameter, std::move(done));
}

void DesktopAdScreens::confirmQuit(std::function<void(bool quit)> done) { AdMessageBox::ConfirmQuit(std::move(done)); }

void DesktopAdScreens::showAlert(const std::string& text) { AdMessageBox::Alert(text); }

void DesktopAdScreens::showToast(const std::string& text) { BridgeUpHooks::ownToast(text); }
