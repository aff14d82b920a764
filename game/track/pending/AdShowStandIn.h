#pragma once
// Stand-in for the advertising bridge's end-of-loading moment until the
// bridge exists.
class AdShowStandIn {
 public:
  static void AdLoadEnd();
};
