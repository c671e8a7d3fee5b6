/*
 * Fills the client's global owner pointers with newly built objects, so that a message case that
 * looks one up finds an object. MakeEveryOwner only builds and assigns; EveryOwnerOnFakeClock
 * first creates a fake clock and sets the application path to the run's folder, then calls it
 * behind a static guard. Nothing here deletes or resets an owner, so what one input leaves in it
 * meets the next, and a target must itself clear the state it wants fresh. A program should enter
 * by one of the two, once.
 */
#pragma once
// Every owner that a server message's case can reach, made once for a fuzz
// target's whole run, so that the cases go as deep as they can.
#include "core/account_windows.h"
#include "core/big_npc_bmp.h"
#include "core/body_reader.h"
#include "core/identity_window.h"
#include "core/login_window.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/new_character.h"
#include "core/protocol.h"
#include "core/select_server.h"
#include "core/startup_windows.h"
#include "core/wire_transport.h"
#include "fight/boat_skill_table.h"
#include "fight/calculator.h"
#include "fight/fight_field.h"
#include "fight/fight_manage.h"
#include "fight/formula_table.h"
#include "fight/skill_table.h"
#include "fight/win_conditions.h"
#include "games/apparatus_menu.h"
#include "games/batter_manage.h"
#include "games/battle_form.h"
#include "games/battle_help.h"
#include "games/body_set.h"
#include "games/cart_manage.h"
#include "games/chg_name.h"
#include "games/dragon_boat.h"
#include "games/dragon_boat_standing.h"
#include "games/galaxy_rank_form.h"
#include "games/gs_form.h"
#include "games/hole_game.h"
#include "games/me_extractor.h"
#include "games/point_card_form.h"
#include "games/rev_message.h"
#include "games/roll_egg_ann_menu.h"
#include "games/slot_form.h"
#include "games/special_skill.h"
#include "games/sport_manage.h"
#include "games/street_build_form.h"
#include "games/water_battle_help.h"
#include "games/water_battle_manage.h"
#include "games/water_manage.h"
#include "games/water_war_bank_form.h"
#include "games/water_war_inn_ask_form.h"
#include "games/water_war_inn_form.h"
#include "games/water_war_mix_form.h"
#include "games/wb_manage_org_manage.h"
#include "hud/channel_form.h"
#include "hud/day55_easy_form.h"
#include "hud/day55_hard_question.h"
#include "hud/day55_quest_manage.h"
#include "hud/day55_question_form.h"
#include "hud/game_platform.h"
#include "hud/gm_manage.h"
#include "hud/hot_key_form.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "hud/npc_skill_tree_form.h"
#include "hud/officer_view.h"
#include "hud/option_form.h"
#include "hud/question.h"
#include "hud/ship_skill_tree_form.h"
#include "hud/skill_form.h"
#include "hud/status_info_form.h"
#include "hud/system_form.h"
#include "hud/team_form.h"
#include "hud/vu_question.h"
#include "hud/will_close_form.h"
#include "items/announce_form.h"
#include "items/attr_regress_form.h"
#include "items/bank_thing_manage.h"
#include "items/bliss_bag_table.h"
#include "items/buy_vender_menu.h"
#include "items/chart_order_form.h"
#include "items/child_skill_del_form.h"
#include "items/compound_table.h"
#include "items/equip_form2.h"
#include "items/equip_manage.h"
#include "items/gd_thing_manage.h"
#include "items/inn_ans_form.h"
#include "items/inn_ask_form.h"
#include "items/inn_fnpc_form.h"
#include "items/inn_manage.h"
#include "items/inter_form.h"
#include "items/item_table.h"
#include "items/leave_word_form.h"
#include "items/life_manage.h"
#include "items/mark_table.h"
#include "items/money_account_form.h"
#include "items/npc_upgrade_form.h"
#include "items/rank_table.h"
#include "items/sale_menu.h"
#include "items/sale_net_menu.h"
#include "items/scene_set_table.h"
#include "items/scene_table.h"
#include "items/send_lover_form.h"
#include "items/skill_regress_form.h"
#include "items/suit_table.h"
#include "items/taboo_table.h"
#include "items/thing_account_form.h"
#include "items/thing_manage.h"
#include "items/thing_sale_form.h"
#include "items/trade_fnpc_manage.h"
#include "items/trade_fnpc_menu.h"
#include "items/trade_manage.h"
#include "items/trade_menu.h"
#include "items/vender_manage.h"
#include "items/vender_menu.h"
#include "items/ware_menu.h"
#include "items/water_war_bank_manage.h"
#include "items/weap_body_table.h"
#include "media/ground.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "social/ally_list_form.h"
#include "social/army_command.h"
#include "social/army_form.h"
#include "social/army_list.h"
#include "social/army_weapon_bank.h"
#include "social/change_declare_form.h"
#include "social/child_form.h"
#include "social/city_manage.h"
#include "social/couple_list.h"
#include "social/donate_form.h"
#include "social/icq_func_join.h"
#include "social/icq_list.h"
#include "social/invatation.h"
#include "social/organ_manage.h"
#include "social/partner_info_form.h"
#include "social/read_mail_form.h"
#include "social/send_mail_form.h"
#include "social/wedding_friend_list.h"
#include "tests/fuzz/served_file.h"
#include "ui/ask_team_menu.h"
#include "ui/fnpc_team_menu.h"
#include "ui/invite_team_menu.h"
#include "ui/online_tip.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/task_view.h"
#include "world/characters/fnpc_manage.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/characters/players.h"
#include "world/characters/team_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/map/map_frame.h"
#include "world/npc_table.h"
#include "world/player/player.h"
#include "world/sky/cloud_manage.h"
#include "world/sky/effect_manage.h"
#include "world/sky/sky_fight.h"
#include "world/talk_table.h"

// The order matters to any constructor that reads another global: it sees only the pointers
// assigned above its own line, and not yet its own, since an assignment happens after the
// constructor returns. While TFightField is being built, for example, FightManage is already set
// and FightField is not. There is no guard here: a second call would build a second set and
// overwrite every pointer, losing the first set with its state, so callers put the call in a
// static initialiser.
inline void MakeEveryOwner() {
  Application = new TApplication;
  // One object serves the whole run, so the dispatcher target puts DispatchHold back to 0 before
  // each input; otherwise a hold left by one message would carry over to the next.
  FCtrl = new TFCtrl;
  // The dispatcher target clears this list before each input, so that entries queued by earlier
  // cases don't grow without end over a long run.
  SedQueue = new TStringList;
  RevQueue = new ReceiveQueue;
  // The dispatcher target enters here, calling Receive with a code and a body. The code is the
  // input's first byte modulo 200, so it lies in 0 to 199, and bytes 200 to 255 fold onto 0 to 55:
  // both 11 and 211 give code 11.
  FConnect = new TFConnect;
  Form1 = new TForm1;
  GmForm = new TGmForm;
  // The map target also passes null as the first argument and still reads a map file and calls
  // Draw. GroundMmg, which that target sets around its ReadMapFile call, is not assigned in this
  // function.
  Map = new TMap(nullptr, "");
  Lv_BigNpcBmp = new TLv_BigNpcBmp;
  Ix_mansel = new TIx_mansel;
  Vu_FaceSel = new TVu_FaceSel;
  Px_DeleteRoleForm = new TPx_DeleteRoleForm;
  Px_ChangePassWordForm = new TPx_ChangePassWordForm;
  Px_CafeIDForm = new TPx_CafeIDForm;
  fMouse = new TfMouse;
  MouseInfo = new TMouseInfo;
  Px_Undeviating = new TPx_Undeviating;
  Px_IDPassored = new TPx_IDPassored;
  Px_SelectServer = new TPx_SelectServer;
  EventManage = new TEventManage;
  FTalk = new TFTalk;
  FNpc = new TFNpc;
  CloudManage = new TPx_CloudManage;
  SkyFight = new TTq_SkyFight;
  EffectManage = new TYm_EffectManage;
  Player = new TPlayer;
  px_MapFrame = new Tpx_MapFrame;
  HumManage = new THumManage;
  WHumManage = new TWHumManage;
  TeamManage = new THx_TeamManage;
  FNpcManage = new TFNpcManage;
  Hx_VenderMenu = new THx_VenderMenu;
  ThingAccountForm = new TThingAccountForm;
  // No load call follows for this table or the others built here, so each holds just what its
  // constructor puts in it until a case changes it.
  FItem = new TFItem;
  FMark = new TFMark;
  FCompound = new TFCompound;
  FBlissBag = new TFBlissBag;
  FSuit = new TFSuit;
  FSceneSet = new TFSceneSet;
  FWeapBody = new TFWeapBody;
  FRank = new TFRank;
  Ep_Taboo = new TEp_Taboo;
  Ep_Scene = new TEp_Scene;
  InterForm = new TInterForm;
  INNAnsForm = new TINNAnsForm;
  Tq_ChildSkillDelForm = new TTq_ChildSkillDelForm;
  Qe_ChartOrderForm = new TQe_ChartOrderForm;
  Hx_SaleNetMenu = new THx_SaleNetMenu;
  TradeManage = new TTradeManage;
  TradeFNpcManage = new TTradeFNpcManage;
  VenderManage = new TVenderManage;
  LifeManage = new TLifeManage;
  ThingManage = new TThingManage;
  GdThingManage = new TGdThingManage;
  BankThingManage = new TBankThingManage;
  InnManage = new TINNManage;
  WaterWarBankManage = new TWaterWarBankManage;
  EquipManage = new TEquipManage;
  Px_EquipForm2 = new TPx_EquipForm2;
  INNFNpcForm = new TINNFNpcForm;
  Hx_SaleMenu = new THx_SaleMenu;
  Px_NPCUpgradeForm = new TPx_NPCUpgradeForm;
  Qe_AnnounceForm = new TQe_AnnounceForm;
  MoneyAccountForm = new TMoneyAccountForm;
  Hx_BuyVenderMenu = new THx_BuyVenderMenu;
  Qe_AttrRegressForm = new TQe_AttrRegressForm;
  Hx_TradeFNpcMenu = new THx_TradeFNpcMenu;
  Hx_TradeMenu = new THx_TradeMenu;
  Qe_SendLoverForm = new TQe_SendLoverForm;
  Qe_LeaveWordForm = new TQe_LeaveWordForm;
  ThingSaleForm = new TThingSaleForm;
  Hx_WareMenu = new THx_WareMenu;
  Qe_SkillRegressForm = new TQe_SkillRegressForm;
  INNAskForm = new TINNAskForm;
  Vu_Question = new TVu_Question;
  Px_InputBar = new TPx_InputBar;
  Hx_OptionForm = new THx_OptionForm;
  Lv_day55QuestionForm = new TLv_day55QuestionForm;
  Lv_Day55EasyForm = new TLv_Day55EasyForm;
  Px_SystemForm = new TPx_SystemForm;
  Px_SkillForm = new TPx_SkillForm;
  GmManage = new TGmManage;
  Lv_Day55QuestManage = new TLv_Day55QuestManage;
  GamePlatform = new TQe_GamePlatform;
  Ep_Question = new TEp_Question;
  Lv_day55hardQuestion = new TLv_day55hardQuestion;
  Px_TeamForm = new TPx_TeamForm;
  Ym_OfficerView = new TYm_OfficerView;
  Px_MainStatus = new TPx_MainStatus;
  Px_HotKeyForm = new TPx_HotKeyForm;
  Ym_ChannelForm = new TYm_ChannelForm;
  ShipSkillTreeForm = new TShipSkillTreeForm;
  Ko_WillCloseForm1 = new TKo_WillCloseForm1;
  Px_StatusInfoForm = new TPx_StatusInfoForm;
  Px_NPCSkillTreeForm = new TPx_NPCSkillTreeForm;
  Calculator = new TCalculator;
  FightManage = new TFightManage;
  // This must stay a single object from plain new, with no second owner: the dispatcher target
  // deletes it and sets the pointer to null before a message of code 11 whose body starts with
  // 250. Input bytes 11, 250 do this, and so do 211, 250. That message's case therefore starts
  // with a null FightField, while other messages keep the fight left by earlier inputs.
  FightField = new TFightField;
  FSkill = new TFSkill;
  FBoatSkill = new TFBoatSkill;
  FFormula = new TFormula;
  WaterWarBankForm = new TWaterWarBankForm;
  Tq_ApparatusMenu = new TTq_ApparatusMenu;
  Nz_WaterBattleHelp = new TNz_WaterBattleHelp;
  WaterWarMixForm = new TWaterWarMixForm;
  Tq_DragonBoatStanding = new TTq_DragonBoatStanding;
  Hx_RollEggAnnMenu = new THx_RollEggAnnMenu;
  Ub_ChgName = new TUb_ChgName;
  Nz_Battleform = new TNz_Battleform;
  Tq_DragonBoat = new TTq_DragonBoat;
  SportManage = new TSportManage;
  NzBatterManage = new TNzBatterManage;
  Nz_WaterBattleManage = new TNz_WaterBattleManage;
  WaterManage = new TWaterManage;
  Lv_CartManage = new TLv_CartManage;
  Lv_WinLoseCondition = new TLv_WinLoseCondition;
  Tq_RevMessage = new TTq_RevMessage;
  Oy_GalaxyRankForm = new TOy_GalaxyRankForm;
  WaterWarInnForm = new TWaterWarInnForm;
  Hx_HoleGame = new THx_HoleGame;
  Nz_WBManageOrgManage = new TNz_WBManageOrgManage;
  WaterWarInnAskForm = new TWaterWarInnAskForm;
  PointCardForm = new TPointCardForm;
  Nz_BattleHelp = new TNz_BattleHelp;
  Nz_StreetBuildForm = new TNz_StreetBuildForm;
  SpecialSkill = new TSpecialSkill;
  Nz_Slotform = new TNz_Slotform;
  Ub_GSForm = new TUb_GSForm;
  Ep_BodySet = new TEp_BodySet;
  Tq_MEExtractor = new TTq_MEExtractor;
  Px_Invatation = new TPx_Invatation;
  Nz_partnerInfoForm = new TNz_partnerInfoForm;
  Px_ChangeDeclareForm = new TPx_ChangeDeclareForm;
  // The global is a plain pointer and frees nothing when reassigned. The emblem store target
  // relies on this: it points it at a static object of its own and sets it to null after each
  // input it completes, without building the other owners.
  OrganManage = new THx_OrganManage;
  CityManage = new TCityManage;
  Px_DonateForm = new TPx_DonateForm;
  Px_SendMailForm = new TPx_SendMailForm;
  Px_CoupleList = new TPx_CoupleList;
  Px_ArmyWeaponBank = new TPx_ArmyWeaponBank;
  Px_ArmyForm = new TPx_ArmyForm;
  Vu_ICQList = new TVu_ICQList;
  Px_AllyListForm = new TPx_AllyListForm;
  Px_ArmyList = new TPx_ArmyList;
  Px_WeddingFriendList = new TPx_WeddingFriendList;
  Px_ArmyCommand = new TPx_ArmyCommand;
  Px_ReadMailForm = new TPx_ReadMailForm;
  // A second object of the reader class used just above. Sharing one object would let work on one
  // reader's correspondent, log position or mail queue change the other's.
  Px_ArmyReadMailForm = new TPx_ReadMailForm;
  Vu_ICQFuncJoin = new TVu_ICQFuncJoin;
  Px_ChildForm = new TPx_ChildForm;
  Hx_FNpcTeamMenu = new THx_FNpcTeamMenu;
  Hx_InviteTeamMenu = new THx_InviteTeamMenu;
  Hx_AskTeamMenu = new THx_AskTeamMenu;
  Px_MsgPanel = new TPx_TalkMsgFormPlus;
  // Separate from Px_MsgPanel although the class is the same, so that neither pointer is an alias
  // for the other.
  Px_AskPanel = new TPx_TalkMsgFormPlus;
  TalkMsgForm = new TTalkMsgForm;
  gw_OnLineTipForm = new Tgw_OnLineTip;
  gw_TaskViewForm = new Tgw_TaskView;
  Ground = new TGround;
  // Set after the last owner is built, so the constructors above ran with its earlier value. The
  // dispatcher target doesn't set it again between inputs: if a case changes it, later messages
  // run with the changed value.
  ConnectionOpen = 1;
}

// The owners made once, on a fake clock and in the run's own folder: a map
// change pauses twice for 100 ms, as the client always has, which on the
// fake clock moves time on and costs nothing; what the cases write (the
// server list's place, a received emblem) lands in the run's folder.
inline TFakeClock& EveryOwnerOnFakeClock() {
  // Declared before the guard so that the clock exists before any owner's constructor runs. As a
  // static of an inline function it is one object for the whole program, whichever source file
  // calls.
  static TFakeClock clock;
  // The comma operator runs left to right: the path is set before any constructor can use it, then
  // the owners are built, and true only gives the guard a value. The static makes this happen on
  // the first call alone. If a constructor threw, the guard would stay unset and the next call
  // would start again from SetAppPath.
  static const bool made = (SetAppPath(FuzzFolder), MakeEveryOwner(), true);
  (void)made;
  // Each call returns the same clock, with its time as earlier inputs left it; nothing here winds
  // it back.
  return clock;
}
