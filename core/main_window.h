#pragma once
// TForm1, the game's main window: the drawing surface with its frame timer,
// the game and status sockets, the sound output and the media players, the
// hidden diagnostic memo and debug panels, and the routines of its
// creation, its frame loop and its wire transport.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "platform/client_socket.h"
#include "platform/display.h"
#include "platform/dx_timer.h"
#include "platform/forms.h"
#include "platform/library.h"
#include "platform/sound_mixer.h"
#include "platform/types.h"

class TLoadingThread;
class TAppMessages;
struct TTEBreak;

class TForm1 : public TForm {
 public:
  // Makes the components as the form's design has them; the creation steps
  // themselves run in FormCreate, the release in FormDestroy.
  explicit TForm1(TComponent* AOwner = nullptr);
  ~TForm1() override;

  std::unique_ptr<TDXDraw> DXDraw1;
  std::unique_ptr<TDXTimer> DXTimer1;
  std::unique_ptr<TDXSound> DXSound1;
  std::unique_ptr<TClientSocket> ClientSocket1;  // the game server
  std::unique_ptr<TClientSocket> ClientSocket3;  // the server-status service
  std::unique_ptr<TMediaPlayer> MediaPlayer1;    // the start-up music
  std::unique_ptr<TMediaPlayer> MediaPlayer2;    // the in-game music player
  TMemo* Memo1 = nullptr;                        // hidden diagnostic text
  TPanel* TabControl2 = nullptr;                 // debug panels
  TPanel* Panel1 = nullptr;
  TPanel* Panel4 = nullptr;
  // Of the debug panel; its other controls are found by name (FindComponent).
  TTreeView* TreeView1 = nullptr;
  TEdit* Edit1 = nullptr;
  uint8_t DebugMusic = 0;    // 1: the panel's music switch stopped all sound
  uint8_t StateCounter = 0;  // Button28's 0..4
  // The light-test sliders (0..255): while any is not 0, their red, green
  // and blue replace the map's light colour.
  TScrollBar* ScrollBar1 = nullptr;
  TScrollBar* ScrollBar2 = nullptr;
  TScrollBar* ScrollBar3 = nullptr;

  uint8_t ScreenMode = 1;  // 1 full screen, 2 windowed
  // While set, players on water are drawn as the plain figure 1000 in pose 0.
  uint8_t DisplayFlag = 0;
  TTEBreak* BreakHandle = nullptr;
  std::unique_ptr<TLoadingThread> LoadingThread;
  // The private messages between the running copies of the client.
  std::unique_ptr<TAppMessages> AppMessages;
  int32_t StartPic = -1;
  uint8_t StartPicFrame = 0;
  int32_t StartPicWidth = 0;
  int32_t StartPicHeight = 0;
  int32_t LoadAnimPic = -1;
  uint8_t LoadAnimFrame = 0;
  int32_t LoadAnimWidth = 0;
  int32_t LoadAnimHeight = 0;
  uint8_t TransStep = 0;
  uint8_t SkipNextChar = 0;
  uint8_t ShowFrozen = 0;
  uint8_t MovieStill = 0;
  uint8_t TransKind = 0;
  std::function<void()> OnTransitionDone;
  uint8_t ZoomLevel = 0;
  TRect ZoomRect{0, 0, 800, 600};
  uint32_t PotionStamp = 0;

  // Creation and release.
  void FormCreate();
  void FormDestroy();
  void HandleExcepts(std::exception_ptr e);
  void WindowsKind(uint8_t kind);
  void InitialDXDraw();
  void DXDraw1RestoreSurface();
  bool CheckBrowser(int32_t x, int32_t y) const;
  void CheckStartMusic();
  void PanZoomRect();
  // False when an error ended the creation early; the program then ends.
  bool Created() const { return created_; }

  // Frame loop.
  void DXTimer1Timer();
  void DXTimer1Activate();
  void DXTimer1Deactivate();
  void DrawStillBuf();
  void CopyBufToStillBuf();
  void RestoreFrozen();
  TPoint shakeStillBuf();
  void CopyBufToGridBuf();
  void freeGridBuf();
  void ShrinkZoomRect();
  void GrowZoomRect();
  // The zoomed copy of the frame buffer onto the back surface.
  void DrawZoomedStillBuf();

  // Start-up loader. RunLoader is the loading thread's procedure: LoadGame,
  // then, on the main thread, LoaderEnded, which also acts on a close that
  // was held while loading ran.
  void RunLoader();
  void LoadGame();
  void LoaderEnded();
  // The start cannot go on (a game file that cannot be read): the player is
  // told why in a message box, and the program ends.
  void StartFailed(const std::string& why);
  // True once the start failed: the program's exit status says so.
  bool StartHasFailed() const { return startFailed_; }
  bool Loading() const { return loading_; }
  void DrawLoadingFrame();
  void LoadRoleSets();
  void LoadRoleSetParts();
  void FreeRoleSets();

  // Input events of the drawing surface and the form: each goes to the input
  // device first; what no widget takes is left to the world's handlers.
  void BindInput();
  bool InputOpen() const;
  void DXDraw1MouseMove(TShiftState shift, int32_t x, int32_t y);
  void DXDraw1MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  void DXDraw1MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  void DXDraw1Click();
  void DXDraw1DblClick();
  void DXDraw1KeyDown(uint16_t& key, TShiftState shift);
  void FormKeyDown(uint16_t& key, TShiftState shift);
  void FormKeyUp(uint16_t& key, TShiftState shift);
  void FormMouseWheel(bool up, TShiftState shift, TPoint mousePos, bool& handled);
  void WMChar(uint8_t ch);
  // System key-ups and characters are taken here, so that Alt, F10 or
  // Alt+Space never open the window menu.
  void WMSysKeyUp(uint16_t key, TShiftState shift);
  void WMSysChar(uint8_t ch);
  // True when the key was a hot key of the world and was used.
  bool HandleHotKeys(uint16_t key, TShiftState shift);
  // The mouse mode of a picking action, and the surface's own cursor for it.
  void SetupMouse(uint8_t mode);
  // The surface's own cursor: 0 the standard arrow, -1 none.
  int8_t SurfaceCursor = 0;
  // The players within 200 pixels of the local player, marked for a pick, and
  // the marker's picture.
  std::vector<int32_t> MarkedPlayers;
  int32_t MarkPicture = -1;
  void MarkNearbyPlayers();
  // While the PK pick is armed, the marker over each marked player still on the map.
  void DrawMarkedPlayers();
  void ResetSurfaceCursor(bool testHover);

  // The debug panel's controls and their actions, made with the window.
  void MakeDebugPanel();
  // Panel1's tree: the local player's party and followers, then every map player's.
  void FillPartyTree();
  // Alt+P: the last frame drawn, stamped, into photo\ with its check file.
  void GetPicAndSave2();
  // Whether the player may walk now, by the mouse or by the keys.
  bool WalkAllowed(bool byKeys) const;

  // Input of the world, once per world frame.
  void HoldToWalk();
  void KeyboardWalk();
  void MouseArrowPlay();
  // Ambient sounds of the map's zones: the options every world frame, the
  // zone's sound and the levels of the playing ones every 500 ms outside fights.
  void AboutSound();
  double LastAmbientCheck = 0;  // a date-time; zero: the first check runs at once

  // Small routines of the window.
  void SetSystemVolume(uint8_t level);
  void CopyToBackSurface(const uint16_t* source, int32_t sourcePitch, int32_t x, int32_t y,
                         const TRect& sourceRect);
  void AutoUsePotion();
  bool ReadIniValue(const std::string& fileName, const std::string& section, const std::string& key,
                    std::string& value);
  // The private message that closes every running client (0x8001).
  static constexpr uint32_t CloseRequestMessage = 32769;
  // Posts the private message, both parameters 0, to every running copy of
  // the client, this one included.
  void BroadcastAppMessage(uint32_t message);
  // The private message 32769 from a copy: this main window closes as if
  // the player had closed it.
  void WMCloseRequest();

  // Wire transport.
  void Hx_AddSedQueue(const std::string& body);
  void Hx_DelSedQueue();
  void Hx_AddRevQueue(const std::string& body);
  void Hx_DelRevQueue();
  void ClientSocket1Read(TClientSocket& socket);
  // The read event's work on the bytes it took: unscramble, collect, cut
  // the complete frames out and queue their bodies.
  void TakeReceived(const std::string& scrambled);
  void ClientSocket1Connect(TClientSocket& socket);
  void ClientSocket1Disconnect(TClientSocket& socket);
  void ClientSocket1Error(TClientSocket& socket, TErrorEvent kind, int& errorCode);

  // Server-status connection.
  void OpenStatusConnection(const std::string& address, uint16_t port);
  void ClientSocket3Read(TClientSocket& socket);
  void ClientSocket3Error(TClientSocket& socket, TErrorEvent kind, int& errorCode);
  // The local machine's IPv4 address in dotted decimal, empty when none.
  void GetIP(std::string& text);
  // Message 1/9: the server took the connection and tells its number.
  void RevServerNumber(const std::string& data);

  // Screen transitions.
  void StartTransition(uint8_t kind);
  void Transition();

  // The player asked to end the program (the close box, the server list's
  // quit button): the program ends, once the loader is done.
  void CloseRequested();

 private:
  void CreateSteps();
  void RegisterPacks();
  void PreloadPictures();
  void CreateWindows();
  void MsgPanel();
  template <typename T>
  T* Registered(T*& global);
  template <typename T>
  T* Register(T*& global);
  // The globals of the windows the registry owns, each with its reset, run
  // once the registry has freed them. A plain function per window type: a
  // std::function per type costs more to compile than all the rest of the
  // loader.
  struct TWindowGlobal {
    void* global;
    void (*forget)(void* global);
  };
  std::vector<TWindowGlobal> windowGlobals_;
  bool loading_ = false;
  bool closeHeld_ = false;
  TSharedLibrary spriteblit_;
  bool created_ = false;
  bool startFailed_ = false;
};

extern TForm1* Form1;

// The walk-target marker at the clicked spot: frames 1..4 of "Arrow<n>",
// centred on the target in map pixels.
extern uint8_t ClickMarkActive;
extern uint8_t ClickMarkFrame;
extern uint32_t ClickMarkTick;
extern int32_t ClickMarkX;
extern int32_t ClickMarkY;
extern int32_t ClickMarkPicture;
