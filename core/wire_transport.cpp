#include "core/wire_transport.h"

#include "core/body_reader.h"
#include "core/cross_server.h"
#include "core/identity_window.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/select_server.h"
#include "core/settings.h"
#include "hud/will_close_form.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/swallowed_exceptions.h"
#include "platform/wipe_text.h"
#include "ui/online_tip.h"

TFCtrl* FCtrl = nullptr;
TStringList* SedQueue = nullptr;
ReceiveQueue* RevQueue = nullptr;

namespace {
// A read event cuts at most this many frames; what is left waits for the
// next read event.
constexpr int MaxSplitRounds = 65536;

const std::string& LostConnectionText() {
  return cp874("สายหลุดจาก Server");
}

std::string Xor(const std::string& text, uint8_t key) {
  const uint8_t k = key != 0 ? key : ClientSettings.WireKey;
  std::string s = text;
  for (char& c : s) c = char(uint8_t(c) ^ k);
  return s;
}
}  // namespace

void ReceiveQueue::Delete(int index) {
  if (index >= 0 && index < Count()) bodies_.erase(bodies_.begin() + index);
}

TFCtrl::TFCtrl() {
  SendStamp = GetTickCount();
  WalkStamp = GetTickCount();
}

std::string TFCtrl::Encode(const std::string& text, uint8_t key) {
  return Xor(text, key);
}

std::string TFCtrl::Decode(const std::string& text, uint8_t key) {
  return Xor(text, key);
}

void TFCtrl::SetInWorld(uint8_t value) {
  InWorld = value;
  if (TipPending != 0 && value != 0) {
    TipPending = 0;
    if (gw_OnLineTipForm) gw_OnLineTipForm->Open(Px_Undeviating, 9);
  }
}

void TFCtrl::YieldSlice() {
  YieldThread();
}

bool TFCtrl::KeepAliveDue() {
  const uint32_t now = GetTickCount();
  if (uint32_t(now - KeepAliveStamp) < KeepAliveIntervalMs) return false;
  KeepAliveStamp = now;
  return true;
}

void TFCtrl::KeepAlive() {
  if (InWorld != 0 && KeepAliveDue() && FConnect) FConnect->Send(10, 1);
}

void TForm1::Hx_AddSedQueue(const std::string& body) {
  // A longer body would go out under a wrapped length, and the server would
  // read the rest of it as frames of its own: it is not sent at all.
  if (body.size() > MaxBodySize) {
    Memo1->Lines.Add("error: " + std::to_string(uint8_t(body[0])) + " not sent, " +
                     std::to_string(body.size()) + " bytes");
    return;
  }
  std::string frame;
  frame.reserve(FrameHeaderSize + body.size());
  frame.push_back(char(FrameMark1));
  frame.push_back(char(FrameMark2));
  frame += TFConnect::WordToStr2(uint16_t(body.size()));
  frame += body;
  SedQueue->Add(std::move(frame));
}

void TForm1::Hx_DelSedQueue() {
  if (SedQueue->Count() == 0) return;
  // The difference of two 32-bit tick counts, so that the pacing survives
  // the tick count's wrap.
  if (uint32_t(GetTickCount() - FCtrl->SendStamp) < SendIntervalMs) return;
  std::string& head = (*SedQueue)[0];
  const int n = int(head.size());
  // A frame may carry a password or a card number: once the socket has its bytes, neither
  // the queued frame nor its scrambled copy keeps them.
  std::string wire = TFCtrl::Encode(head, 0);
  const int written = ClientSocket1->SendText(wire);
  WipeText(wire);
  if (written == n) {
    WipeText(head);
    SedQueue->Delete(0);
  } else if (written > 0) {
    head.erase(0, size_t(written));
    WipeTail(head);
  }
  FCtrl->SendStamp = GetTickCount();
}

void TForm1::Hx_AddRevQueue(const std::string& body) {
  RevQueue->Add(body);
}

void TForm1::Hx_DelRevQueue() {
  if (RevQueue->Count() == 0 || FCtrl->DispatchHold != 0) return;
  const int queued = RevQueue->Count();
  int k = 0;
  for (int i = 0; i < queued; ++i) {
    const std::string m = (*RevQueue)[0];
    if (m.empty()) {
      // A frame of length 0 carries no message code: it is dropped.
      Memo1->Lines.Add("error: empty message");
    } else {
      const uint8_t code = uint8_t(m[0]);
      try {
        FConnect->Receive(code, m.substr(1));
      } catch (const EReaderError& e) {
        NoteSwallowed("TForm1::Hx_DelRevQueue", std::current_exception());
        // The handlers read the body less its code byte, so their offset 0
        // is the body's offset 1.
        Memo1->Lines.Add("error: " + std::to_string(code) + "," + m + " at offset " +
                         std::to_string(e.Offset() + 1));
      } catch (...) {
        NoteSwallowed("TForm1::Hx_DelRevQueue", std::current_exception());
        Memo1->Lines.Add("error: " + std::to_string(code) + "," + m);
      }
    }
    if (RevQueue->Count() == 0) break;
    RevQueue->Delete(0);
    if (FCtrl->DispatchHold != 0) break;
    if (++k >= DispatchPerTick) break;
  }
}

void TForm1::ClientSocket1Read(TClientSocket& socket) {
  TakeReceived(socket.ReceiveText());
}

void TForm1::TakeReceived(const std::string& scrambled) {
  std::string& buf = FCtrl->RecvBuf;
  buf += TFCtrl::Decode(scrambled, 0);
  size_t pos = 0;
  for (int round = 0; round < MaxSplitRounds && buf.size() - pos >= FrameHeaderSize; ++round) {
    if (uint8_t(buf[pos]) == FrameMark1 && uint8_t(buf[pos + 1]) == FrameMark2) {
      const size_t length = TFConnect::Str2ToWord(buf.substr(pos + 2, 2));
      if (length > buf.size() - pos - FrameHeaderSize) break;
      Hx_AddRevQueue(buf.substr(pos + FrameHeaderSize, length));
      pos += FrameHeaderSize + length;
      continue;
    }
    // Out of step: skip to the next place where a marker could begin, byte
    // by byte, so that a marker at any distance is found.
    const size_t next = buf.find(char(FrameMark1), pos + 1);
    pos = next == std::string::npos ? buf.size() : next;
  }
  buf.erase(0, pos);
}

void TForm1::ClientSocket1Connect(TClientSocket& socket) {
  // A connection that ended in the middle of a frame left its start behind,
  // and the new server's first reply would be read as that frame's rest:
  // every connection starts with nothing received.
  FCtrl->RecvBuf.clear();
  RevQueue->Clear();
  Memo1->Lines.Add("Connect Server Port");
  Memo1->Lines.Add(socket.LocalAddress());
  FCtrl->RemoteAddress = socket.RemoteAddress();
  FCtrl->LocalAddress = socket.LocalAddress();
}

void TForm1::ClientSocket1Disconnect(TClientSocket&) {
  Memo1->Clear();
  if (Ko_WillCloseForm1 && !Ko_WillCloseForm1->Visible && FCtrl->InWorld == 1) {
    if (FCtrl->DisconnectText.empty()) FCtrl->DisconnectText = LostConnectionText();
    Ko_WillCloseForm1->ShowBackExit(FCtrl->DisconnectText);
    FCtrl->DisconnectShown = 1;
    StartTransition(1);
  }
  // Every unsent frame goes, a partly sent one included.
  SedQueue->Clear();
  // The target server of a move hung up before the login was done.
  if (FCtrl->TransferWait != 0) TransferReconnectFailed(TReconnectFailure::HungUp);
}

void TForm1::ClientSocket1Error(TClientSocket& socket, TErrorEvent, int& errorCode) {
  socket.Close();
  errorCode = 0;
  if (FCtrl->TransferWait != 0) {
    TransferReconnectFailed(TReconnectFailure::Refused);
    return;
  }
  if (!Ko_WillCloseForm1 || (Px_SelectServer && Px_SelectServer->Visible)) return;
  // A dialog that is up already keeps the buttons its reason gave it. One
  // that opens here offers the way back to the server list: without it a
  // refused connection would leave the player nothing to click.
  if (Ko_WillCloseForm1->Visible)
    Ko_WillCloseForm1->TextEditor.SetText(LostConnectionText());
  else
    Ko_WillCloseForm1->ShowBackExit(LostConnectionText());
}
