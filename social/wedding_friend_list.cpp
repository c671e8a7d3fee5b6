#include "social/wedding_friend_list.h"

TPx_WeddingFriendList* Px_WeddingFriendList = nullptr;
