/*
 * Reads and empties the clipboard through PicDB->DXDraw; until both pointers are set, neither call
 * touches it.
 */
#include "ui/clipboard_text.h"

#include "media/picture_store.h"
#include "platform/display.h"

std::string GetClipboardText() {
  if (!PicDB || !PicDB->DXDraw) return std::string();
  return PicDB->DXDraw->ClipboardText();
}

void EmptyClipboard() {
  if (PicDB && PicDB->DXDraw) PicDB->DXDraw->SetClipboardText(std::string());
}
