#pragma once
// TVenderItem: one cell of a stall's goods list.

// Not built yet: the stall cell's title, owner and drawing; a stall shows no goods.
class TVenderItem {};
