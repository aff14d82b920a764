#pragma once
// The settings' store row: as ADEvent, with the mail line's prefix in the
// language shown ("客服邮箱:" in Chinese, "Email:" otherwise).
#include <string>

#include "game/bridge/ADEvent.h"

class AdShowView : public ADEvent {
 protected:
  std::string MailPrefix() const override;
};
