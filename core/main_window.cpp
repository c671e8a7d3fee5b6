/*
 * Creates, runs and takes down the game's main window and the global objects that hang on it. The
 * constructor makes the components and ties their events to methods; FormCreate then runs
 * CreateSteps, which reads the settings, opens the display, sound and picture store, loads the
 * data tables and makes the managers. Its last step starts the loader on a thread of its own, and
 * loading_ makes CloseRequested hold back a close meanwhile. FormDestroy waits for that thread
 * before it frees the globals in a fixed order. The remaining methods restore surfaces, keep the
 * opening music going and move the zoomed view.
 */
#include "core/main_window.h"

#include <cstring>
#include <utility>

#include "core/big_npc_bmp.h"
#include "core/cursors.h"
#include "core/display_mode.h"
#include "core/door_lights.h"
#include "core/input_device.h"
#include "core/loading_thread.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "core/screenshots.h"
#include "core/settings.h"
#include "core/startup_info.h"
#include "core/wire_transport.h"
#include "fight/boat_skill_table.h"
#include "fight/calculator.h"
#include "fight/fight_manage.h"
#include "fight/formula_table.h"
#include "fight/skill_table.h"
#include "fight/win_conditions.h"
#include "games/batter_manage.h"
#include "games/cart_manage.h"
#include "games/dragon_boat.h"
#include "games/rev_message.h"
#include "games/sport_manage.h"
#include "games/water_battle_manage.h"
#include "games/water_manage.h"
#include "hud/day55_quest_manage.h"
#include "hud/gm_form.h"
#include "hud/gm_manage.h"
#include "items/bank_thing_manage.h"
#include "items/bliss_bag_table.h"
#include "items/compound_table.h"
#include "items/equip_manage.h"
#include "items/gd_thing_manage.h"
#include "items/inn_manage.h"
#include "items/item_table.h"
#include "items/life_manage.h"
#include "items/mark_table.h"
#include "items/rank_table.h"
#include "items/scene_set_table.h"
#include "items/scene_table.h"
#include "items/suit_table.h"
#include "items/taboo_table.h"
#include "items/thing_manage.h"
#include "items/trade_fnpc_manage.h"
#include "items/trade_manage.h"
#include "items/vender_manage.h"
#include "items/water_war_bank_manage.h"
#include "items/weap_body_table.h"
#include "media/ground.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "media/text_system.h"
#include "media/wmg_data.h"
#include "platform/app_messages.h"
#include "platform/application.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/swallowed_exceptions.h"
#include "platform/thai_break.h"
#include "social/ally_list_form.h"
#include "social/army_form.h"
#include "social/city_manage.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "spriteblit/spriteblit.h"
#include "ui/drag_item.h"
#include "ui/ui_handler.h"
#include "world/characters/fnpc_manage.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/team_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/events/event_manage.h"
#include "world/events/movie.h"
#include "world/map/map.h"
#include "world/npc_table.h"
#include "world/player/player.h"
#include "world/sky/cloud_manage.h"
#include "world/sky/effect_manage.h"
#include "world/sky/sky_fight.h"
#include "world/talk_table.h"

TForm1* Form1 = nullptr;
// 1 when the display stores 16-bit pixels as 5-5-5, otherwise 0. InitialDXDraw sets it once the
// display is open, and it means nothing before that.
uint8_t Rgb555Display = 0;
std::array<int8_t, 256> CursorTable{};
// These four hold the default size until CreateSteps replaces them with the real size of the
// surface.
uint16_t ScreenWidth = 800;
uint16_t ScreenHeight = 600;
uint16_t ScreenCenterX = 400;
uint16_t ScreenCenterY = 300;
TDirectDrawSurface* RoleFrameSurface = nullptr;

namespace {
constexpr uint32_t PictureSurfaceBudget = 1638400;
constexpr uint32_t FrameInterval = 30;

// Takes the pointer by reference, so the global itself becomes null and later tests such as "if
// (HumManage)" see that the object is gone. During the delete the global still points to the
// object. A null pointer passes through unharmed, so objects that were not made need no test.
template <typename T>
void Free(T*& object) {
  delete object;
  object = nullptr;
}

// Makes and loads a table in one expression. The global on the left is assigned after the load has
// returned, so it does not point to a half loaded table.
template <typename T>
T* Made(T* object, const std::string& file) {
  object->LoadFromFile(file);
  return object;
}

// A table that finds its own file.
template <typename T>
T* Made(T* object) {
  object->LoadFromFile();
  return object;
}
}  // namespace

// Makes the components and connects their events, but opens no display, socket or file; that is
// left to CreateSteps. The handlers capture this, which is why the destructor resets the sockets
// and the timer by hand.
TForm1::TForm1(TComponent* AOwner)
    : TForm(AOwner),
      DXDraw1(std::make_unique<TDXDraw>()),
      DXTimer1(std::make_unique<TDXTimer>()),
      DXSound1(std::make_unique<TDXSound>()),
      ClientSocket1(std::make_unique<TClientSocket>()),
      ClientSocket3(std::make_unique<TClientSocket>()),
      MediaPlayer1(std::make_unique<TMediaPlayer>()),
      MediaPlayer2(std::make_unique<TMediaPlayer>()) {
  Name = "Form1";
  // Gives each helper control its name and parent and hides it, and returns it with its own type
  // so that it can be assigned straight to its field.
  auto hidden = [this](auto* control, const char* name) {
    control->Name = name;
    control->SetParent(this);
    control->Visible = false;
    return control;
  };
  Memo1 = hidden(new TMemo(this), "Memo1");
  TabControl2 = hidden(new TPanel(this), "TabControl2");
  Panel1 = hidden(new TPanel(this), "Panel1");
  Panel4 = hidden(new TPanel(this), "Panel4");
  for (auto [bar, name] :
       {std::pair{&ScrollBar1, "ScrollBar1"}, std::pair{&ScrollBar2, "ScrollBar2"},
        std::pair{&ScrollBar3, "ScrollBar3"}}) {
    *bar = hidden(new TScrollBar(this), name);
    (*bar)->Max = 255;
  }
  MakeDebugPanel();

  DXDraw1->OnInitializeSurface = [] {};
  DXDraw1->OnRestoreSurface = [this] { DXDraw1RestoreSurface(); };
  DXDraw1->OnCloseRequest = [this] { CloseRequested(); };
  // Closing the main window from code ends the program, as its close box does.
  OnClose = [](TObject*, TCloseAction&) {
    if (Application) Application->Terminate();
  };
  BindInput();
  // Stopped from the start: creation leaves it so, and the loader starts it.
  DXTimer1->SetInterval(FrameInterval);
  DXTimer1->SetEnabled(false);
  DXTimer1->OnTimer = [this](int32_t) { DXTimer1Timer(); };
  DXTimer1->OnActivate = [this] { DXTimer1Activate(); };
  DXTimer1->OnDeactivate = [this] { DXTimer1Deactivate(); };
  MediaPlayer1->Visible = false;
  MediaPlayer2->Visible = false;

  ClientSocket1->Port = TClientSettings::DefaultGamePort;
  ClientSocket1->OnConnect = [this](TClientSocket& s) { ClientSocket1Connect(s); };
  ClientSocket1->OnDisconnect = [this](TClientSocket& s) { ClientSocket1Disconnect(s); };
  ClientSocket1->OnRead = [this](TClientSocket& s) { ClientSocket1Read(s); };
  ClientSocket1->OnError = [this](TClientSocket& s, TErrorEvent kind, int& code) {
    ClientSocket1Error(s, kind, code);
  };
  ClientSocket3->OnRead = [this](TClientSocket& s) { ClientSocket3Read(s); };
  ClientSocket3->OnError = [this](TClientSocket& s, TErrorEvent kind, int& code) {
    ClientSocket3Error(s, kind, code);
  };
}

TForm1::~TForm1() {
  // The loader and the sockets go first, with their events, so that none
  // reaches a half destroyed window.
  LoadingThread.reset();
  AppMessages.reset();
  ClientSocket1.reset();
  ClientSocket3.reset();
  DXTimer1.reset();
}

// Serves as the application's exception handler and is also called by FormCreate. The exception is
// thrown again because NoteSwallowed takes it from std::current_exception, which is set inside a
// catch block. A null pointer does nothing.
void TForm1::HandleExcepts(std::exception_ptr e) {
  // Whatever reaches the loop is dropped and the game goes on.
  try {
    if (e) std::rethrow_exception(e);
  } catch (...) {
    NoteSwallowed("TForm1::HandleExcepts", std::current_exception());
  }
}

// A close has three outcomes: during loading it is remembered in closeHeld_, with SystemMenuClose
// false it is ignored, and otherwise the program ends. The loading test comes first, so in a
// window an early close is held and not lost.
void TForm1::CloseRequested() {
  // The loader is still making what the release would free: the close
  // waits for it to end.
  if (loading_) {
    closeHeld_ = true;
    return;
  }
  // The close item stays disabled in a window until loading has ended.
  if (!SystemMenuClose) return;
  if (Application) Application->Terminate();
}

// created_ is set once all the steps have returned, so after a failure it stays false and
// startFailed_ is true. An exception of a standard type has a text to show in a message box; one
// of another type ends the program without a box.
void TForm1::FormCreate() {
  try {
    CreateSteps();
    created_ = true;
  } catch (const std::exception& e) {
    // What is left undone includes the loader, which alone starts the frame
    // loop: the window would stand dead.
    HandleExcepts(std::current_exception());
    StartFailed(e.what());
  } catch (...) {
    HandleExcepts(std::current_exception());
    startFailed_ = true;
    if (Application) Application->Terminate();
  }
}

// The flag is set before the box is shown and Terminate follows even when the box itself throws,
// so a failed start cannot leave the program running.
void TForm1::StartFailed(const std::string& why) {
  startFailed_ = true;
  try {
    MessageBox(why, Caption, MB_OK | MB_ICONERROR);
  } catch (...) {
    NoteSwallowed("TForm1::StartFailed, its message box", std::current_exception());
  }
  if (Application) Application->Terminate();
}

// Builds everything in order of need: paths and settings, then the display, then what draws on it,
// then tables and managers, and the loader last. A step that throws leaves the rest undone, and
// FormCreate ends the program.
void TForm1::CreateSteps() {
  Randomize();
  BreakHandle = InitTEBreak();
  if (Application) Application->OnException = [this](std::exception_ptr e) { HandleExcepts(e); };
  AppMessages = std::make_unique<TAppMessages>([this](uint32_t message, uint32_t, uint32_t) {
    if (message == CloseRequestMessage) WMCloseRequest();
  });
  ConnectionOpen = 0;

  // AppPath is set first because the file names below are built on it. With no ExeName it keeps
  // the value it had.
  if (Application && !Application->ExeName.empty()) SetAppPathFromExe(Application->ExeName);
  ClientSettings.Load();
  // Replaces the default port that the constructor gave the socket.
  ClientSocket1->Port = ClientSettings.GamePort;

  for (const char* old : {"Menu\\Skins\\default\\Form_Vender.bmp", "fv.dll"})
    if (FileExists(AppPath + old)) DeleteFile(AppPath + old);

  const TStartupInfo info = ReadStartupInfo(AppPath);
  ScreenMode = info.ScreenMode();

  DXDraw1->Display.Width = 800;
  DXDraw1->Display.Height = 600;
  DXDraw1->Display.BitCount = 16;
  Left = 0;
  Top = 0;

  Caption = info.Simplified() ? " VE DoVovu" : "VE DoVovu";
  DXDraw1->Caption = Caption;
  Width = 800;
  Height = 600;

  if (ScreenMode == WindowedMode) {
    DXDraw1->FullScreen = false;
    const TDisplayModeRecord& desktop = DesktopModes.Current;
    // On a desktop of exactly 800 by 600 a border would push part of the picture off the screen,
    // so the window goes without one. On a desktop of 1024 by 768, for example, it gets a single
    // border.
    BorderStyle = desktop.Width == 800 && desktop.Height == 600 ? bsNone : bsSingle;
    SystemMenuClose = false;
  } else {
    DXDraw1->FullScreen = true;
    BorderStyle = bsNone;
  }

  CursorTable.fill(-1);
  DXDraw1->Presentation = PresentationFromName(ClientSettings.Presentation);
  // Has to come before InitialDXDraw, which reads the display mode, and before the surface sizes
  // are taken below.
  DXDraw1->Initialize();
  DXTimer1->SetInterval(FrameInterval);
  DXTimer1->SetEnabled(false);

  InitialDXDraw();
  // The flag is turned round here: a 5-5-5 display passes 0, any other passes 1.
  fv_CheckMMX_Bit16(Rgb555Display == 1 ? 0 : 1);
  RoleFrameSurface = new TDirectDrawSurface(DXDraw1->DDraw());
  // The program links the library too; loading it by name checks that the
  // one beside the program is there.
  spriteblit_.Load("libspriteblit.so");
  fv_Init(0);
  WindowsKind(0);

  ScreenWidth = uint16_t(DXDraw1->SurfaceWidth());
  ScreenHeight = uint16_t(DXDraw1->SurfaceHeight());
  // Integer division: a surface of 800 by 600 gives the centre 400, 300.
  ScreenCenterX = ScreenWidth / 2;
  ScreenCenterY = ScreenHeight / 2;

  InitSound(*DXSound1, *MediaPlayer2);
  FCtrl = new TFCtrl;
  fMouse = new TfMouse;
  MouseInfo = new TMouseInfo;
  InitTextSystem(*DXDraw1);
  InitTextColors();
  InitEnsignPalette();
  // StillBuf must exist before it is handed to PicDB as the target buffer below.
  MakeStillBuf();

  // FormDestroy does not free PicDB, so one that already exists is used again and not made twice.
  if (!PicDB) {
    PicDB = new TPx_CachePicDB;
    PicDB->BudgetBytes = PictureSurfaceBudget;
    PicDB->SetDXDraw(DXDraw1.get());
    PicDB->SetTargetBuffer(StillBuf);
    PicDB->FreeBitmaps();
    PicDB->FreeJpegs();
    PicDB->FreeJpegTiles();
    PicDB->DefaultSkinFolder = AppPath + "menu\\skins\\default\\";
  }
  const std::string pic = AppPath + "pic\\";
  PicDB->LoadBitmap(pic, "Web01", 0);
  StartPicFrame = 0;
  StartPic = PicDB->GetIndex("Web01");
  StartPicWidth = PicDB->GetWidth(StartPic);
  // The picture is taken as three frames of equal height, one above the other; a height of 600
  // would give frames of 200. The loading picture below is divided in the same way into four.
  StartPicHeight = PicDB->GetHeight(StartPic) / 3;
  PicDB->LoadBitmap(pic, "Anim_load0", 0);
  LoadAnimFrame = 0;
  LoadAnimPic = PicDB->GetIndex("Anim_load0");
  LoadAnimWidth = PicDB->GetWidth(LoadAnimPic);
  LoadAnimHeight = PicDB->GetHeight(LoadAnimPic) / 4;

  Player = new TPlayer;
  THumManage::MakePlayer(0);
  Px_DragItem = new TPx_DragItem;
  RevQueue = new ReceiveQueue;
  SedQueue = new TStringList;
  Ground = new TGround;

  if (SoundReady) {
    SoundMode = 1;
    if (FileExists(AppPath + "Sound\\WC0001.wav")) {
      // A player that cannot open its file stays disabled; the game goes on.
      const auto open = [](TMediaPlayer& player, const char* file, bool play) {
        try {
          player.Enabled = true;
          player.FileName = ResolvePath(AppPath + file);
          player.Open();
          if (play)
            player.Play();
          else
            player.Stop();
        } catch (...) {
          NoteSwallowed("TForm1::CreateSteps, opening a media player", std::current_exception());
          player.Enabled = false;
        }
      };
      open(*MediaPlayer1, "Sound\\WC0001.wav", true);
      open(*MediaPlayer2, "Sound\\WC0002.wav", false);
      SetSystemVolume(1);
    }
  }

  const std::string data = AppPath + "Data\\";
  FTalk = Made(new TFTalk, data + "Talk.Dat");
  FItem = Made(new TFItem);
  FNpc = Made(new TFNpc, data + "Npc.Dat");
  FMark = Made(new TFMark);
  FCompound = Made(new TFCompound);
  FFormula = Made(new TFormula);
  FSkill = Made(new TFSkill);
  FBoatSkill = Made(new TFBoatSkill);
  FBlissBag = Made(new TFBlissBag);
  FSuit = Made(new TFSuit);
  FSceneSet = Made(new TFSceneSet);
  FWeapBody = Made(new TFWeapBody);
  FRank = Made(new TFRank);

  Tq_DragonBoat = new TTq_DragonBoat;
  Ep_Taboo = new TEp_Taboo;
  Ep_Taboo->LoadFromFile(1);
  Ep_Scene = new TEp_Scene;
  Ep_Scene->LoadFromFile();

  Hx_Door = new THx_Door;
  Calculator = new TCalculator;
  FightManage = new TFightManage;
  FightManage->SetClickedFighter(-1);
  TradeManage = new TTradeManage;
  TradeFNpcManage = new TTradeFNpcManage;
  VenderManage = new TVenderManage;
  GmManage = new TGmManage;
  OrganManage = new THx_OrganManage;
  CityManage = new TCityManage;
  SportManage = new TSportManage;
  LifeManage = new TLifeManage;
  NzBatterManage = new TNzBatterManage;
  Nz_WaterBattleManage = new TNz_WaterBattleManage;

  GroundMmg = new THx_WmgData(data + "Ground.MMG");
  WemMmg = new THx_WmgData(data + "Wem.MMG");

  TWHumManage::MakeEntry(0);
  InfoHuman = new THuman;
  CheckRecord = new Tym_CheckBmp;
  EffectManage = new TYm_EffectManage;
  WaterManage = new TWaterManage;
  SceneQueue = new TStringList;
  Map = new TMap(DXDraw1.get(), AppPath);
  FConnect = new TFConnect;
  TabControl2->Visible = false;
  EventManage = new TEventManage;

  TabControl2->Left = 10;
  TabControl2->Top = 50;
  Panel1->Left = 630;
  Panel1->Top = 45;
  Panel1->Visible = false;

  ThingManage = new TThingManage;
  GdThingManage = new TGdThingManage;
  Lv_CartManage = new TLv_CartManage;
  Lv_WinLoseCondition = new TLv_WinLoseCondition;
  Lv_Day55QuestManage = new TLv_Day55QuestManage;
  BankThingManage = new TBankThingManage;
  InnManage = new TINNManage;
  WaterWarBankManage = new TWaterWarBankManage;

  // The zoom rectangle starts as the whole 800 by 600 picture. At this size PanZoomRect cannot
  // move it, since each direction would leave the picture.
  ZoomRect = TRect{0, 0, 800, 600};
  StartRestingMarks(Now(), 300);

  OpenStatusConnection(ClientSettings.LightAddress, ClientSettings.StatusPort);

  // The flag is raised before the thread exists, so there is no moment at which the loader runs
  // and a close request is let through. The thread comes last because the loader may begin at once
  // and work with the objects made above.
  loading_ = true;
  LoadingThread = std::make_unique<TLoadingThread>([this] { RunLoader(); });
}

// Frees the globals in an order that matters: the loader first, users before the things they use,
// and the display near the end. Free leaves each pointer null and accepts null, so this also works
// after a start that stopped half way.
void TForm1::FormDestroy() {
  // The loader must have ended before anything it uses goes away.
  LoadingThread.reset();

  CloseTEBreak(BreakHandle);
  BreakHandle = nullptr;
  Free(GameCursor);
  // The timer is stopped before the map, the player and the managers go, so that no frame is run
  // on freed objects.
  DXTimer1->SetEnabled(false);

  Free(Hx_Door);
  // The scene is cleared while Map and Player still exist; they are freed just below.
  if (EventManage) EventManage->ClearScene();
  Free(EventManage);
  Free(Map);
  Free(Player);
  TWHumManage::FreeCache();
  THumManage::FreePlayerTable();
  // The NPCs are cleared here, while the item and NPC tables are still loaded. The manager itself
  // is freed further down, after the tables.
  if (HumManage) HumManage->ClearNpcs();
  Free(InfoHuman);
  Free(CheckRecord);
  Free(EffectManage);
  Free(WaterManage);
  Free(SceneQueue);

  Free(FTalk);
  Free(FItem);
  Free(FNpc);
  Free(FMark);
  Free(FCompound);
  Free(FFormula);
  Free(FSkill);
  Free(FBoatSkill);
  Free(Ep_Taboo);
  Free(Ep_Scene);
  Free(FSceneSet);
  Free(FWeapBody);
  Free(FRank);
  Free(FBlissBag);
  Free(FSuit);
  Free(Tq_DragonBoat);
  Free(Tq_RevMessage);

  Free(HumManage);
  Free(WHumManage);
  Free(FightManage);
  Free(TeamManage);
  Free(FNpcManage);
  Free(EquipManage);
  Free(TradeManage);
  Free(TradeFNpcManage);
  Free(VenderManage);
  Free(GmManage);
  Free(Calculator);
  Free(GroundMmg);
  Free(WemMmg);
  Free(OrganManage);
  Free(CityManage);
  Free(SportManage);
  Free(LifeManage);
  Free(NzBatterManage);
  Free(Nz_WaterBattleManage);
  Free(Lv_CartManage);
  Free(Lv_WinLoseCondition);
  Free(Lv_Day55QuestManage);

  Free(FCtrl);
  Free(fMouse);
  Free(MouseInfo);
  Free(FConnect);
  Free(ThingManage);
  Free(GdThingManage);
  Free(Px_DragItem);
  Free(BankThingManage);
  Free(InnManage);
  Free(WaterWarBankManage);
  // The device's references go first, the notices' focus returns with them:
  // a widget a window keeps as a member
  // (the chat bar's editor) lies outside the window's tree, and the
  // registry's freeing would not find it there. The device goes after the
  // registry, which still tells it of each window it frees.
  if (Px_HInputDevice) Px_HInputDevice->ForgetAll();
  Free(Px_UIHandler);
  // Each entry brings the function that deals with its own global. This runs after the registry
  // has freed the windows, and the list is then emptied so that nothing is handled twice.
  for (const TWindowGlobal& g : windowGlobals_) g.forget(g.global);
  windowGlobals_.clear();
  Free(Px_HInputDevice);
  Free(Vu_GMForm);
  Free(Lv_BigNpcBmp);
  Free(CloudManage);
  Free(SkyFight);
  FreeRoleSets();

  FreeSound();

  FreeStillBuf();
  // PicDB lives on after this method, so it must not keep a pointer to the buffer just freed.
  if (PicDB) PicDB->SetTargetBuffer(nullptr);
  fv_Free();
  // This surface was made on the DirectDraw object of DXDraw1, so it is freed before DXDraw1 is
  // finalized.
  Free(RoleFrameSurface);

  DXDraw1->Finalize();
  DXSound1->Finalize();

  Free(RevQueue);
  Free(SedQueue);
  Free(Ground);
}

// Kind 0 is the one layout there is: the drawing area at 800 by 600 in the corner, and Panel4
// sized but hidden. Other values change nothing.
void TForm1::WindowsKind(uint8_t kind) {
  if (kind != 0) return;
  DXDraw1->Left = 0;
  DXDraw1->Top = 0;
  DXDraw1->Width = 800;
  DXDraw1->Height = 600;
  Panel4->Width = 140;
  Panel4->Height = 130;
  Panel4->Visible = false;
}

// A red mask of 0x7C00 covers bits 10 to 14, which is the 5-5-5 layout. A 5-6-5 display has 0xF800
// and gives 0, as does a display without a DirectDraw object.
void TForm1::InitialDXDraw() {
  Rgb555Display = DXDraw1->DDraw() && DXDraw1->DDraw()->DisplayMode().RBitMask == 0x7C00 ? 1 : 0;
}

// The old text system is freed before a new one is made on the same DXDraw1. The three windows
// keep surfaces of their own and are restored separately; each is tested first because the event
// can come before it has been made.
void TForm1::DXDraw1RestoreSurface() {
  if (PicDB) {
    PicDB->FreeSurfaces();
    FreeTextSystem();
    InitTextSystem(*DXDraw1);
  }
  if (Px_ArmyForm) Px_ArmyForm->RestoreSurfaces();
  if (Vu_ICQList) Vu_ICQList->RestoreSurfaces();
  if (Px_AllyListForm) Px_AllyListForm->RestoreSurfaces();
}

// The bounds themselves are outside: x from 48 to 236 and y from 576 to 589 count as a hit.
bool TForm1::CheckBrowser(int32_t x, int32_t y) const {
  return x > 47 && x < 237 && y > 575 && y < 590;
}

// Has two jobs on each call: it tries again to open a player that is disabled, and it starts the
// music over when it has reached its end. Without sound it does nothing.
void TForm1::CheckStartMusic() {
  if (!SoundReady) return;
  try {
    if (!MediaPlayer1->Enabled && FileExists(AppPath + "Sound\\WC0001.wav")) {
      MediaPlayer1->Enabled = true;
      try {
        MediaPlayer1->FileName = ResolvePath(AppPath + "Sound\\WC0001.wav");
        MediaPlayer1->Open();
      } catch (...) {
        MediaPlayer1->Enabled = false;
        // Thrown on so that the outer catch notes the failure. With Enabled back at false, the
        // next call makes a new attempt.
        throw;
      }
      MediaPlayer1->Play();
    }
    // IsOpen is asked before Position and Length, so these are read from an open player. The
    // player has no loop of its own here: when both are equal it is set back to its start and
    // played again.
    if (MediaPlayer1->Enabled && MediaPlayer1->IsOpen() &&
        MediaPlayer1->Position() == MediaPlayer1->Length()) {
      MediaPlayer1->SetPosition(MediaPlayer1->Start());
      MediaPlayer1->Play();
    }
  } catch (...) {
    NoteSwallowed("TForm1::CheckStartMusic", std::current_exception());
  }
}

// Moves the zoomed view by 10 pixels per call while the mouse is within 10 pixels of an edge of
// the 800 by 600 screen. Both sides shift together, so the rectangle keeps its size. In a corner
// it moves along both axes.
void TForm1::PanZoomRect() {
  if (ZoomLevel == 0 || !Px_HInputDevice) return;
  const int32_t x = Px_HInputDevice->MouseX;
  const int32_t y = Px_HInputDevice->MouseY;
  auto move = [this](int32_t dx, int32_t dy) {
    ZoomRect.Left += dx;
    ZoomRect.Right += dx;
    ZoomRect.Top += dy;
    ZoomRect.Bottom += dy;
  };
  // A step that would cross the border is skipped, not shortened: from Left 10 the view moves to
  // 0, but from Left 5 it stays, as 5 - 10 is below 0. The other three edges work alike.
  if (x >= 0 && x <= 10 && ZoomRect.Left - 10 >= 0) move(-10, 0);
  if (x >= 790 && x <= 800 && ZoomRect.Right + 10 <= 800) move(10, 0);
  if (y >= 0 && y <= 10 && ZoomRect.Top - 10 >= 0) move(0, -10);
  if (y >= 590 && y <= 600 && ZoomRect.Bottom + 10 <= 600) move(0, 10);
}
