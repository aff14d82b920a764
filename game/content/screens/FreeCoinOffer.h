#pragma once
// The free-coin offer over every page: 1000 coins after a rewarded video,
// opened when the shop or the collection refuses for want of coins.
void BuildFreeCoinOffer();
