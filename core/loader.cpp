#include "core/account_windows.h"
#include "core/anim_pack_level.h"
#include "core/big_npc_bmp.h"
#include "core/cursors.h"
#include "core/identity_window.h"
#include "core/input_device.h"
#include "core/login_window.h"
#include "core/main_window.h"
#include "core/min_keyboard.h"
#include "core/new_character.h"
#include "core/role_sets.h"
#include "core/select_character.h"
#include "core/select_server.h"
#include "core/twinkle.h"
#include "fight/action_list_menu.h"
#include "fight/fight_form.h"
#include "fight/fight_form1.h"
#include "fight/lv_talk_msg_form_plus.h"
#include "fight/pose_list_menu.h"
#include "fight/skill_list_menu.h"
#include "fight/sound_list_menu.h"
#include "games/apparatus_menu.h"
#include "games/back_ground.h"
#include "games/battle_form.h"
#include "games/battle_help.h"
#include "games/bee_menu.h"
#include "games/bet.h"
#include "games/bi_da_xiao_help.h"
#include "games/bliss_bag_list.h"
#include "games/body_set.h"
#include "games/cart_form.h"
#include "games/cart_select_form.h"
#include "games/cart_to_inn_form.h"
#include "games/chg_name.h"
#include "games/debug_get_item.h"
#include "games/dragon_boat_standing.h"
#include "games/galaxy_rank_form.h"
#include "games/gs_form.h"
#include "games/hair_dye_form1.h"
#include "games/hair_set.h"
#include "games/hole_game.h"
#include "games/lotto_help.h"
#include "games/lotto_machine_main.h"
#include "games/lotto_main.h"
#include "games/me_extractor.h"
#include "games/nz_skill_form.h"
#include "games/point_card_form.h"
#include "games/return_condition_menu.h"
#include "games/rev_message.h"
#include "games/roll_egg_ann_menu.h"
#include "games/sg_help.h"
#include "games/shi_ba_do_main.h"
#include "games/shi_ba_dou_help.h"
#include "games/sky_warp_menu.h"
#include "games/slot_form.h"
#include "games/slot_help.h"
#include "games/special_skill.h"
#include "games/stakes_moeny.h"
#include "games/street_build_form.h"
#include "games/street_lv_up_form.h"
#include "games/tactics_form.h"
#include "games/thing_menu.h"
#include "games/warp_menu.h"
#include "games/water_battle_help.h"
#include "games/water_battle_info.h"
#include "games/water_war_bank_form.h"
#include "games/water_war_inn_ask_form.h"
#include "games/water_war_inn_form.h"
#include "games/water_war_mix_form.h"
#include "games/wb_manage_org_manage.h"
#include "games/zm_chess_back_grd.h"
#include "games/zm_chess_result.h"
#include "games/zm_chess_wait.h"
#include "hud/act_pose.h"
#include "hud/block_msg_list.h"
#include "hud/channel_form.h"
#include "hud/child_skill_tree_form.h"
#include "hud/day55_easy_form.h"
#include "hud/day55_hard_question.h"
#include "hud/day55_question_form.h"
#include "hud/debug_menu.h"
#include "hud/emotiom_form.h"
#include "hud/game_fight.h"
#include "hud/game_platform.h"
#include "hud/game_popup_menu.h"
#include "hud/game_system.h"
#include "hud/gm_form.h"
#include "hud/hot_key_form.h"
#include "hud/icq_system.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "hud/mini_skill_form.h"
#include "hud/moral_form.h"
#include "hud/mp3_player_form.h"
#include "hud/npc_skill_form.h"
#include "hud/npc_skill_tree_form.h"
#include "hud/officer_view.h"
#include "hud/option_form.h"
#include "hud/pop_info_form.h"
#include "hud/question.h"
#include "hud/rank_form.h"
#include "hud/ship_skill_tree_form.h"
#include "hud/skill_form.h"
#include "hud/skill_tree_form.h"
#include "hud/status_info_form.h"
#include "hud/system_form.h"
#include "hud/system_team.h"
#include "hud/team_form.h"
#include "hud/test_form1.h"
#include "hud/tq_pop_info_form.h"
#include "hud/turn_two_hero_skill_form.h"
#include "hud/vu_question.h"
#include "hud/will_close_form.h"
#include "items/announce_form.h"
#include "items/attr_regress_form.h"
#include "items/bank_upgrade_menu.h"
#include "items/buy_vender_menu.h"
#include "items/chart_order_form.h"
#include "items/child_skill_del_form.h"
#include "items/equip_form2.h"
#include "items/equip_manage.h"
#include "items/gold_form.h"
#include "items/inn_ans_form.h"
#include "items/inn_ask_form.h"
#include "items/inn_fnpc_form.h"
#include "items/inter_form.h"
#include "items/leave_word_form.h"
#include "items/mission_form.h"
#include "items/money_account_form.h"
#include "items/money_menu.h"
#include "items/npc_upgrade_form.h"
#include "items/pop_human_info_form.h"
#include "items/sale_menu.h"
#include "items/sale_net_menu.h"
#include "items/send_lover_form.h"
#include "items/skill_regress_form.h"
#include "items/thing_account_form.h"
#include "items/thing_buy_q_form.h"
#include "items/thing_sale_form.h"
#include "items/thing_sale_q_form.h"
#include "items/throw_moeny_menu.h"
#include "items/throw_thing_num_menu.h"
#include "items/trade_fnpc_menu.h"
#include "items/trade_menu.h"
#include "items/vender_menu.h"
#include "items/ware_menu.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "platform/application.h"
#include "platform/files.h"
#include "social/ally_list_form.h"
#include "social/army_command.h"
#include "social/army_create_form.h"
#include "social/army_duty.h"
#include "social/army_form.h"
#include "social/army_list.h"
#include "social/army_recruit.h"
#include "social/army_weapon_bank.h"
#include "social/army_weapon_info.h"
#include "social/cash_gift_form.h"
#include "social/change_declare_form.h"
#include "social/child_form.h"
#include "social/child_skill_form.h"
#include "social/couple_list.h"
#include "social/donate_form.h"
#include "social/icq_func_join.h"
#include "social/icq_list.h"
#include "social/invatation.h"
#include "social/partner_info_form.h"
#include "social/read_mail_form.h"
#include "social/send_mail_form.h"
#include "social/wedding_friend_list.h"
#include "ui/ask_team_menu.h"
#include "ui/edit_name_menu.h"
#include "ui/fnpc_manage_menu.h"
#include "ui/fnpc_team_menu.h"
#include "ui/garrison_menu.h"
#include "ui/get_task.h"
#include "ui/go_fight_npc_menu.h"
#include "ui/invite_team_menu.h"
#include "ui/mix_item.h"
#include "ui/online_tip.h"
#include "ui/riding_menu.h"
#include "ui/skin_select_form.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/task_view.h"
#include "ui/ui_handler.h"
#include "world/characters/fnpc_manage.h"
#include "world/characters/hum_manage.h"
#include "world/characters/team_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/map/map_frame.h"
#include "world/sky/cloud_manage.h"
#include "world/sky/sky_fight.h"

namespace {
// The windows' globals, so that each is known by name to the rest of the
// client; the registry owns what it holds.
template <typename T>
T* Unregistered(T*& global) {
  global = new T;
  return global;
}
}  // namespace

template <typename T>
T* TForm1::Registered(T*& global) {
  Unregistered(global);
  return Register(global);
}

template <typename T>
T* TForm1::Register(T*& global) {
  Px_UIHandler->Add(global);
  // The registry frees the window; its global must not outlive it.
  windowGlobals_.push_back({&global, [](void* g) { *static_cast<T**>(g) = nullptr; }});
  return global;
}

void TForm1::RegisterPacks() {
  const std::string folder = AppPath + "pic\\";
  auto pack = [&](const std::string& name) {
    DrawLoadingFrame();
    PicDB->RegisterPack(folder + name);
  };
  // A later pack wins over an earlier one for the same picture name.
  pack("images.Bmg");
  for (int n = 2; n <= 22; ++n) pack("images" + std::to_string(n) + ".Bmg");
  pack("images24.Bmg");
  pack("images23.Bmg");
  for (int n = 25; n <= 49; ++n) pack("images" + std::to_string(n) + ".Bmg");
  pack("item.Bmg");
  for (int n = 2; n <= 20; ++n) pack("item" + std::to_string(n) + ".Bmg");
  PicDB->RegisterPack(folder + "item21.Bmg");
  PicDB->RegisterPack(folder + "item22.Bmg");
  pack("map.Jmg");
  for (int n = 2; n <= 31; ++n) pack("map" + std::to_string(n) + ".Jmg");
}

void TForm1::PreloadPictures() {
  static constexpr std::array<const char*, 8> namesA{"L10151", "L10152", "L10153", "L10154",
                                                     "L10155", "L10156", "L10157", "L10158"};
  static constexpr std::array<const char*, 4> namesB{"L10776", "L10775", "L10774", "L10777"};
  for (size_t i = 0; i < namesA.size(); ++i) PreloadedPicsA[i] = PicDB->GetIndex(namesA[i]);
  for (size_t i = 0; i < namesB.size(); ++i) PreloadedPicsB[i] = PicDB->GetIndex(namesB[i]);
}

// Runs on the loading thread, while the frame timer is off: nothing the
// main thread draws or dispatches reaches what is made here until the timer
// starts, as the very last act.
void TForm1::RunLoader() {
  // Whether the loader ends or an error ends it early, the main thread
  // hears of it: a close asked for meanwhile was held until now.
  struct TEndNotice {
    TForm1* form;
    ~TEndNotice() {
      if (Application) Application->Post([f = form] { f->LoaderEnded(); });
    }
  } endNotice{this};
  try {
    LoadGame();
  } catch (const std::exception& e) {
    // The frame timer starts only at the loader's end: the screen would stay
    // black for good, and nothing on it would say why.
    if (Application)
      Application->Post([f = this, why = std::string(e.what())] { f->StartFailed(why); });
  }
}

void TForm1::LoaderEnded() {
  loading_ = false;
  SystemMenuClose = true;
  if (closeHeld_ && Application) Application->Terminate();
}

void TForm1::LoadGame() {
  DrawLoadingFrame();
  RegisterPacks();
  PreloadPictures();

  DrawLoadingFrame();
  Px_HInputDevice = new TPx_HInputDevice;
  Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);

  Registered(Px_SkinSelectForm);
  Px_SkinSelectForm->LoadSkinList(AppPath + "menu\\skins\\Skins.Flst");
  Px_SkinSelectForm->ApplySkin(1);
  Px_SkinSelectForm->BuildLayout();

  CreateWindows();

  HumManage = new THumManage;
  HumManage->SetClickObject(-1);
  WHumManage = new TWHumManage;
  EquipManage = new TEquipManage;

  DrawLoadingFrame();
  LoadNumberPictures();
  LoadWordPictures();
  GameCursor = new Tgw_Cursor;

  LoadRoleSets();

  DXTimer1->SetEnabled(true);
}

void TForm1::CreateWindows() {
  Registered(Px_SystemForm);
  Registered(Px_DeleteRoleForm);
  Registered(Px_CafeIDForm);
  Registered(Px_ChangePassWordForm);
  Registered(Px_PopInfoForm);
  Registered(Ix_mansel);
  Registered(Ko_TestForm1);
  Registered(Ko_WillCloseForm1);
  Registered(Px_SendMailForm);
  Registered(Px_ReadMailForm)->MailKind = 0;
  Registered(Px_ArmyReadMailForm)->MailKind = 1;
  Registered(Vu_ICQList);
  Registered(Vu_Question);
  Registered(Ep_Question);
  Registered(Lv_day55QuestionForm);
  Registered(Lv_day55hardQuestion);
  Registered(Lv_Day55EasyForm);
  DrawLoadingFrame();
  MsgPanel();
  Registered(Vu_FaceSel);
  Registered(Vu_ICQFuncJoin);
  Unregistered(Vu_GMForm);
  Registered(Vu_Twinkle);
  Registered(FightForm1);
  Registered(Tq_FightForm);
  Registered(Px_AskPanel);
  DrawLoadingFrame();
  Registered(Hx_FNpcTeamMenu);
  Registered(Hx_AskTeamMenu);
  Registered(Hx_FNpcManageMenu);
  Registered(Hx_EditNameMenu);
  Registered(Hx_GarrisonMenu);
  Registered(Hx_GoFightNpcMenu);
  Registered(Hx_RidingMenu);
  Registered(Hx_ThingMenu);
  Registered(Hx_PoseListMenu);
  Registered(Hx_ActionListMenu);
  Registered(Hx_SystemTeam);
  Registered(Hx_SkillListMenu);
  Registered(Hx_SoundListMenu);
  Registered(Hx_ActPose);
  Registered(Hx_TradeMenu);
  Registered(Hx_TradeFNpcMenu);
  Registered(Hx_MoneyMenu);
  Registered(Hx_BeeMenu);
  Registered(Hx_WareMenu);
  DrawLoadingFrame();
  Registered(Hx_ThrowMoenyMenu);
  Registered(Hx_ThrowThingNumMenu);
  Registered(Hx_VenderMenu);
  Registered(Hx_BuyVenderMenu);
  Registered(Hx_InviteTeamMenu);
  Registered(Hx_SaleMenu);
  Registered(Hx_SaleNetMenu);
  Registered(Hx_HoleGame);
  Registered(Hx_RollEggAnnMenu);
  Unregistered(TeamManage);
  Unregistered(FNpcManage);
  Registered(Ko_DebugMenu);
  Registered(Px_SelectServer);
  Registered(Px_IDPassored);
  Registered(Px_MinKeyboard);
  Registered(Px_SelectCharacter);
  Registered(Px_Undeviating);
  Registered(Hx_DebugGetItem);
  Registered(Ub_GSForm);
  Registered(Ub_ChgName);
  Unregistered(Lv_BigNpcBmp);
  Registered(Lv_CartForm);
  Registered(Lv_CartToInnForm);
  Registered(Lv_CartSelectForm);
  Registered(Lv_TalkMsgFormPlus);
  Registered(Tq_BankUpgradeMenu);
  DrawLoadingFrame();
  Registered(INNFNpcForm);
  Registered(INNAskForm);
  Registered(INNAnsForm);
  Registered(ThingSaleForm);
  Registered(ThingSaleQForm);
  Registered(gw_TaskViewForm);
  Registered(gw_GetTaskForm);
  Registered(gw_MixItemForm);
  Registered(gw_OnLineTipForm);
  DrawLoadingFrame();
  Registered(Qe_SendLoverForm);
  Registered(Qe_SkillRegressForm);
  Registered(Qe_AttrRegressForm);
  Registered(Tq_ChildSkillDelForm);
  Registered(Qe_LeaveWordForm);
  Registered(Qe_AnnounceForm);
  Registered(Qe_ChartOrderForm);
  Registered(ThingAccountForm);
  Registered(MoneyAccountForm);
  Registered(GoldForm);
  Registered(MissionForm);
  Registered(ThingBuyQForm);
  Registered(InterForm);
  Registered(GamePlatform);
  Registered(Qe_GamePopupMenu);
  Registered(Qe_GameSystem);
  Registered(Vu_ICQSystem);
  Registered(Qe_GameFight);
  DrawLoadingFrame();
  Registered(Px_Mp3PlayerForm);
  Registered(Px_MoralForm);
  Registered(Px_SkillTreeForm);
  Registered(Px_SkillForm);
  Registered(Px_NPCSkillTreeForm);
  Registered(Px_ChildSkillTreeForm);
  Registered(Px_MiniSkillForm);
  Registered(Px_ChildSkillForm);
  Registered(Px_NPCSkillForm);
  Registered(Px_StatusInfoForm);
  Registered(Px_RankForm);
  Registered(Px_ChildForm);
  Registered(Px_EquipForm2);
  DrawLoadingFrame();
  Registered(Ym_PopHumanInfoForm);
  Registered(Px_TeamForm);
  Registered(Px_EmotiomForm);
  Registered(Px_MainStatus);
  Registered(Px_InputBar);
  Registered(Px_HotKeyForm);
  Registered(TalkMsgForm);
  Registered(Hx_OptionForm);
  Registered(Ym_ChannelForm);
  Registered(Ym_OfficerView);
  Registered(px_MapFrame);
  Registered(Px_ArmyForm);
  Registered(Px_ArmyCommand);
  Registered(Px_ArmyList);
  Registered(Px_ArmyCreateForm);
  Registered(Px_ArmyRecruit);
  Registered(Px_ArmyWeaponInfo);
  Registered(Px_ChangeDeclareForm);
  Registered(Px_ArmyDuty);
  Registered(Px_DonateForm);
  Registered(Px_ArmyWeaponBank);
  Registered(Px_AllyListForm);
  Registered(hairdye_Form1);
  Registered(Nz_partnerInfoForm);
  Registered(Ep_BodySet);
  Registered(HairSet);
  Registered(SpecialSkill);
  Registered(PointCardForm);
  Registered(Lv_TurnTwoHeroSkillForm);
  Registered(WaterWarInnForm);
  Registered(WaterWarMixForm);
  Registered(WaterWarBankForm);
  Registered(WaterWarInnAskForm);
  Registered(ShipSkillTreeForm);
  Registered(Nz_WaterBattleHelp);
  Registered(Nz_WaterBattleInFor);
  Registered(Nz_StreetBuildForm);
  Registered(Nz_StreetLvUpForm);
  Registered(Nz_Skillform);
  Registered(Nz_Battleform);
  Registered(Nz_BattleHelp);
  Registered(Nz_ShiBaDouHelp);
  Registered(StakesMoeny);
  Registered(ShiBaDoMain);
  Registered(Nz_LottoHelp);
  Registered(LottoMain);
  Registered(LottoMachineMain);
  Registered(Nz_SlotHelp);
  Registered(Nz_Slotform);
  Registered(Nz_WBManageOrgManage);
  Registered(Px_WeddingFriendList);
  Registered(Px_CoupleList);
  Registered(Px_CashGiftForm);
  Registered(Px_BlockMsgList);
  Registered(Px_NPCUpgradeForm);
  Registered(Px_Invatation);
  Px_SelectServer->Show();
  Unregistered(CloudManage);
  Unregistered(SkyFight);
  Registered(Oy_BackGround);
  Registered(Oy_BiDaXiaoHelp);
  Registered(Oy_Bet);
  Registered(Oy_ZMChessBackGrd);
  Registered(Oy_ZMChessResult);
  Registered(Oy_ZMChessWait);
  Registered(Oy_SGHelp);
  Registered(Ub_WarpMenu);
  Registered(Ub_SkyWarpMenu);
  Registered(Tq_ApparatusMenu);
  Registered(Tq_PopInfoForm);
  Registered(Tq_ReturnConditionMenu);
  Registered(Tq_MEExtractor);
  Registered(Tq_TacticsForm);
  Unregistered(Tq_RevMessage);
  Registered(Tq_BlissBagList);
  Registered(Tq_DragonBoatStanding);
  Registered(Oy_GalaxyRankForm);
}

void TForm1::MsgPanel() {
  Unregistered(Px_MsgPanel)->Setup("panel10", 250, 120, 300, 145, true, 0, 0, 50, 50);
  Px_MsgPanel->SetModal(false);
  Register(Px_MsgPanel);
}

void TForm1::DrawLoadingFrame() {
  const int32_t surfaceWidth = DXDraw1->SurfaceWidth();
  const int32_t surfaceHeight = DXDraw1->SurfaceHeight();
  if (LoadAnimPic != -1 && PicDB) {
    const int32_t top = LoadAnimFrame * LoadAnimHeight;
    PicDB->DrawColorKeyRect(LoadAnimPic, surfaceWidth / 2 - LoadAnimWidth / 2,
                            surfaceHeight - LoadAnimHeight - 150,
                            TRect{0, top, LoadAnimWidth, top + LoadAnimHeight});
  }
  DrawStillBuf();
  DXDraw1->Flip();
  LoadAnimFrame = LoadAnimFrame >= 3 ? 0 : uint8_t(LoadAnimFrame + 1);
}
