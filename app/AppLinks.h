#pragma once
// The links the game opens (store page, maker page, feedback mail) and the installed-app checks that
// choose between them; shared by the home menu and the transition controller.
#include <string>

namespace AppLinks {

// True when an app with that package id is installed. A failing query counts as not installed and
// is logged as `errorPrefix` + its text.
bool isInstalled(const std::string& package, const std::string& errorPrefix);
// "market://details?id=" + the app's identifier when a store app is installed, else the store's web
// page for the app.
std::string storeLink(const std::string& errorPrefix);
// Opens a link through the engine's URL opener, whose scheme allowlist applies.
void open(const std::string& url);

}  // namespace AppLinks
