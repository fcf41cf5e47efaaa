/*
 * Drives the multiplayer lobby against a scripted server, from choosing a bet to the reply that
 * brings four opponents. The fixture opens the lobby with 1000 coins and a good reply waiting; a
 * test then changes the balance or the reply, presses play and reads labels, pictures and coins.
 * Hold and Release split a search in two, which lets the balance change or the time run out before
 * the reply arrives.
 */
#include "online/multi_pregame.h"
#include "platform/scene/clock.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/online/roads.h"

namespace zephrane {
namespace {

class Lobby : public testing::Test {
 protected:
  Lobby() {
    server.Answer("gamerequest.php", ReplyOf(opponents));
    SetCoins(1000);
    OpenMode(game, GameMode::multiplayer);
  }

  static void SetCoins(int coins) { Store::SetInt("SPECIALPOINTS", coins); }

  std::vector<MatchRequestDetails> opponents{4, Opponent("Ace", 1)};
  // Declared before the game, which takes the server's options while it is being constructed;
  // lobby in turn needs the game's GUIManager to exist.
  ScriptedServer server;
  Game game{{}, server.Options()};
  MultiPregame& lobby = *GUIManager::instance->multiPregame;
};

TEST_F(Lobby, TheBetClimbsItsLadderAndStartsLowEachVisit) {
  std::vector<int> up, down;
  // up notes the bet before a tap and down after one, putting it in front, so both list the same
  // 27 values and leave out the top of 100000. Steps are 100 up to 1000, 1000 up to 10000, then
  // 10000; the 1000 coins in hand do not limit them.
  for (; game.CanTap("plus"); game.Tap("plus")) up.push_back(lobby.currentBetValue);
  EXPECT_EQ(lobby.betText->text, "<color=#606060FF>100000</color>");
  while (game.TryTap("minus")) down.insert(down.begin(), lobby.currentBetValue);
  ASSERT_EQ(up.size(), 27u);
  EXPECT_EQ((std::vector{up[0], up[9], up[10], up[18], up[19]}),
            (std::vector{100, 1000, 2000, 10'000, 20'000}));
  EXPECT_EQ(down, up);

  game.Tap("plus");
  game.Tap("home");
  game.Tap("play");
  EXPECT_EQ(lobby.betText->text, "<color=#323232FF>100</color>");
}

TEST_F(Lobby, ABetMustBeCovered) {
  game.Tap("plus");
  // The bet is 200. With 99 coins even the lowest bet of 100 is out of reach, while 199 covers
  // that but not the chosen one, so the messages differ.
  for (const auto& [coins, message] :
       {std::pair{99, "required to play: 100"}, {199, "do not have sufficient"}}) {
    SetCoins(coins);
    game.Tap("play");
    EXPECT_TRUE(game.ShowsText(message)) << coins;
    game.Tap("close");
  }
  EXPECT_TRUE(server.Posts("gamerequest.php").empty());

  SetCoins(200);
  Search(game);
  EXPECT_EQ(game.Coins(), 0);
}

TEST_F(Lobby, TheStakeIsLockedAndComesFromTheBalanceOfTheMoment) {
  server.Hold("gamerequest.php");
  game.Tap("play");
  EXPECT_FALSE(game.CanTap("plus") || game.CanTap("play"));
  SetCoins(5000);
  server.Release();
  AwaitReplies(game);
  EXPECT_FALSE(game.CanTap("plus") || game.CanTap("play"));
  // 5000 less 100: the stake comes off the balance found when the reply arrives, not the 1000 at
  // the tap.
  EXPECT_EQ(game.Coins(), 4900);

  game.Tap("cancel");
  game.Wait(6);
  EXPECT_TRUE(game.CanTap("plus"));
  EXPECT_EQ(game.Coins(), 4900);
}

TEST_F(Lobby, NoMatchStartsOnCoinsThatHaveGoneMeanwhile) {
  server.Hold("gamerequest.php");
  game.Tap("play");
  SetCoins(40);
  server.Release();
  AwaitReplies(game);
  EXPECT_TRUE(game.ShowsText(Texts::insufficientCoinsString));
  EXPECT_EQ(game.Coins(), 40);
}

TEST_F(Lobby, AFailedSearchSaysWhyAndTakesNothing) {
  const std::string& error = Texts::errorTryAgainString;
  for (const auto& [body, status, message] : {std::tuple{ReplyOf(opponents), 500, error},
                                              {"<html>", 200, error},
                                              {"nomatches", 200, Texts::noMatchFoundString}}) {
    server.Answer("gamerequest.php", body, status);
    Search(game);
    EXPECT_TRUE(game.ShowsText(message)) << body;
    game.Wait(2.1f);
    EXPECT_TRUE(game.CanTap("play"));
    EXPECT_EQ(game.Coins(), 1000);
  }
}

TEST_F(Lobby, ASlowSearchGetsItsOwnThirtySecondsAndNoMore) {
  server.Answer("gamerequest.php", "nomatches");
  Search(game);
  game.Wait(20);

  // The first search began 20 seconds ago. If its timer still ran, this one would end after about
  // 10 seconds instead of 30.
  server.Answer("gamerequest.php", ReplyOf(opponents));
  server.Hold("gamerequest.php");
  game.Tap("play");
  const double began = Clock::Now();
  Clock::SetScale(60);  // frames take real time while a request is out
  ASSERT_TRUE(game.WaitUntil([&] { return !game.ShowsText(Texts::checkingForPlayersString); }, 1));
  Clock::SetScale(1);
  EXPECT_NEAR(Clock::Now() - began, 30, 1.1);

  // The reply comes after the search was given up, and must neither start a match nor take the
  // stake.
  server.Release();
  AwaitReplies(game);
  EXPECT_TRUE(game.CanTap("play"));
  EXPECT_EQ(game.Coins(), 1000);
}

TEST_F(Lobby, HostileOpponentsAreShownHarmlesslyAndLeaveNoTrace) {
  std::vector hostile = opponents;
  // Two plane ids outside the range, one on either side, must give the "unknown" picture; markup
  // has to appear as plain letters, a line break as a space and the last character as a question
  // mark.
  hostile[0].opponentplaneid = -1;
  hostile[1].opponentplaneid = 1'000'000;
  hostile[0].opponentname = "<color=#ff0000>X</color>";
  hostile[1].opponentname = std::string(5000, 'W');
  hostile[2].opponentname = "two\nlines\U000F0000";
  server.Answer("gamerequest.php", ReplyOf(hostile));
  Search(game);
  AwaitReplies(game);

  EXPECT_TRUE(game.ShowsText("<color=#ff0000>X</color>"));
  EXPECT_TRUE(game.ShowsText("two lines?"));
  ExpectTextsFit(game);
  for (const int slot : {0, 1}) EXPECT_EQ(lobby.oppPlaneImage[slot]->picture.Name(), "unknown");
  EXPECT_NE(lobby.oppPlaneImage[0]->color, kWhite);
  AwaitScreen(game, "inGameGUI");
  ExpectTextsFit(game);
  EndMatch(game);
  ExpectTextsFit(game);

  game.Tap("play");
  server.Answer("gamerequest.php", ReplyOf(opponents));
  Search(game);
  EXPECT_EQ(lobby.oppPlaneImage[0]->color, kWhite);
}

TEST_F(Lobby, OnlyASoundPictureFromHttpsTakesThePlaceholdersPlaceAndOnlyForThatMatch) {
  constexpr char kOnePixel[] =
      "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\0\0\0\0\x3a\x7e\x9b\x55"
      "\0\0\0\nIDAT\x78\x9c\x63\x60\0\0\0\x02\0\x01\x48\xaf\xa4\x71\0\0\0\0IEND\xae\x42\x60\x82";
  const std::string png(kOnePixel, sizeof kOnePixel - 1);
  ScriptedServer album(ScriptedServer::Scheme::https);
  const std::string address = album.Options().server;
  Web::Current().Trust(address, album.Options().serverCertificate);
  server.Answer("plain", png);
  album.Answer("gone", png, 404);
  album.Answer("junk", "<html>");
  album.Answer("sound", png);

  std::vector pictured = opponents;
  // One reason to refuse for each of the first three: not https, status 404, and a body that is no
  // picture. The fourth has none, and its size of 1 by 1 shows that it was put in place.
  pictured[0].opponentprofilepic = server.Options().server + "/plain";
  pictured[1].opponentprofilepic = address + "/gone";
  pictured[2].opponentprofilepic = address + "/junk";
  pictured[3].opponentprofilepic = address + "/sound";
  server.Answer("gamerequest.php", ReplyOf(pictured));
  Search(game);
  AwaitReplies(game);
  EXPECT_EQ(lobby.oppPic[3]->picture.NativeSize(), Vec2(1, 1));
  for (const int slot : {0, 1, 2}) EXPECT_EQ(lobby.oppPic[slot]->picture.Name(), "avatar") << slot;

  game.Tap("cancel");
  server.Answer("gamerequest.php", ReplyOf(opponents));
  Search(game);
  EXPECT_EQ(lobby.oppPic[3]->picture.Name(), "avatar");
}

TEST_F(Lobby, APlayerWithoutAnIdSeesTheirNewOneAtOnce) {
  game.Tap("home");
  Saved().globalPlayerID = Saved().globalPlayerName = "";
  game.Tap("play");
  EXPECT_THAT(Saved().globalPlayerID, testing::MatchesRegex("USERID[0-9]+"));
  EXPECT_TRUE(game.ShowsText(Saved().globalPlayerID));
}

}  // namespace
}  // namespace zephrane
