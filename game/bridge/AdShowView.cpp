/*
 * Chooses the mail prefix by language; ADEvent's Apply reads it on each refresh.
 */
#include "game/bridge/AdShowView.h"

#include "game/bridge/AdShow.h"

std::string AdShowView::MailPrefix() const { return AdShow::ChineseShown() ? "客服邮箱:" : "Email:"; }
