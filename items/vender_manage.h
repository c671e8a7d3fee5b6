#pragma once
// The players' stalls (TVenderManage, global VenderManage).

// Not built yet: the stalls; none is kept.
class TVenderManage {};

extern TVenderManage* VenderManage;
