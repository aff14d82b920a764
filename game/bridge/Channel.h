#pragma once
// The store the game was installed from, and what that store lets the
// game's screens show.
#include <string>

enum class Channel { Null = 0, vivo = 1, huawei = 2, huawei_o = 3, huawei_blank = 4, test = 5, xiaomi = 6, oppo = 7 };

struct ChannelObj {
  Channel initChannel = Channel::Null;
  std::string mail;  // customer-service e-mail
  bool moreGames = false;
  bool ysclBtn = false;
  bool showMail = false;
  bool showAdIcon = false;
};
