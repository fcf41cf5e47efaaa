// The stops that need a server, which here answers with long names and large figures.

#include "core/game_manager.h"
#include "core/save_manager.h"
#include "core/score_handler.h"
#include "flight/kill_points.h"
#include "flight/plane.h"
#include "platform/base/format.h"
#include "platform/store/store.h"
#include "tests/support/scripted_server.h"
#include "tools/gallery/tour.h"

namespace zephrane {
namespace {

struct Pilot {
  const char *name, *country;
};
// Long and short names in Latin, Cyrillic and Japanese letters, so that a row can show both a lack
// of room and a missing glyph.
constexpr Pilot kPilots[] = {{"Maximiliane Wolkenstein-Hohenberg", "United Arab Emirates"},
                             {"Ace", "Peru"},
                             {"Небесный Волк", "Kazakhstan"},
                             {"空の王者", "Japan"}};

std::string Opponents() {
  std::vector<MatchRequestDetails> opponents;
  for (int slot = 0; const auto& [name, country] : kPilots) {
    // The second argument is 10, 60, 110 and 160 in turn. The scores in VisitMatch are chosen to
    // fall above, between and below these, so a change here has to be matched there.
    MatchRequestDetails& opponent = opponents.emplace_back(Opponent(name, 10 + 50 * slot));
    opponent.opponentcountry = country;
    opponent.playercountrycode = "NZ";
    opponent.opponentplaneid = 3 + 4 * slot;
    // Moves on to the next slot, so it must stay the last use of it in the loop: the plane ids
    // come from the old value (3, 7, 11, 15), the hits from the new one (9, 18, 27, 36).
    opponent.missileshit = 9 * ++slot;
  }
  return ReplyOf(opponents);
}

// Fills both lists with 13 rows, the last being the player's own, far down at rank 1234. Scores
// fall with the square of the rank, from 123'456 over 30'864 to 730, and the first three win 1000,
// 500 and 333.
std::string Rankings() {
  std::vector<TMatchRequestDetails> records;
  for (const char* list : {"global", "country"}) {
    for (int rank = 1; rank <= 13; ++rank) {
      const Pilot& pilot = kPilots[rank % std::size(kPilots)];
      const bool own = rank == 13;
      TMatchRequestDetails& record = records.emplace_back(Ranking(list, own ? 1234 : rank, pilot.name));
      record.country = pilot.country;
      record.planeid = rank;
      record.finalscore = 123'456 / (rank * rank);
      record.winnings = rank <= 3 ? 1000 / rank : 0;
      record.resets = "11h 59m";
      record.player = own ? "yes" : "no";
    }
  }
  return ReplyOf(records);
}

// The frame after the wait gives the game a turn to act on what has arrived.
void AwaitReplies(Game& game) {
  game.WaitUntil([] { return !Web::Current().Busy(); });
  game.Frame();
}

// Starts from the menu. It does not suit a held reply, since it waits for the answer;
// VisitRankings taps "play" itself for that.
void Open(Game& game, GameMode mode) {
  game.ChooseMode(mode);
  game.Tap("play");
  AwaitReplies(game);
}

void AwaitScreen(Game& game, std::string_view screen) {
  game.WaitUntil([&] { return game.Shows(screen); });
}

}  // namespace

void Tour::VisitLobby() {
  ScriptedServer server;
  server.Answer("gamerequest.php", "nomatches");
  Open(Begin({}, server.Options()), GameMode::multiplayer);
  Stop("lobby", "plus");

  // Keeps the reply back so that the search is still going on when it is pictured. Release has to
  // come before AwaitReplies.
  server.Hold("gamerequest.php");
  game->Tap("play");
  Stop("lobby-searching", "cancel");
  server.Release();
  AwaitReplies(*game);
  Stop("lobby-no-match", "multiPregame");
  game->Wait(2);
  server.Answer("gamerequest.php", "", 500);
  game->Tap("play");
  AwaitReplies(*game);
  Stop("lobby-error", "multiPregame");
  game->Wait(2);

  while (game->TryTap("plus")) continue;
  // The bet now stands as high as "plus" takes it, which is more than this new save can pay.
  game->Tap("play");
  Stop("lobby-bet-too-high", "close");
  Store::SetInt("SPECIALPOINTS", 7);
  Tap({"close", "play"});
  Stop("lobby-no-coins", "close");
}

void Tour::VisitMatch() {
  ScriptedServer server;
  server.Answer("gamerequest.php", Opponents());
  Begin(Veteran(20), server.Options());
  // Has to follow Begin, which opens the game that this state belongs to.
  SaveManager::Instance->state.globalPlayerName = "Wing Commander Featherstonehaugh";
  Open(*game, GameMode::multiplayer);
  while (game->TryTap("plus")) continue;
  Stop("lobby-highest-bet", "minus");
  game->Tap("play");
  AwaitReplies(*game);
  Stop("lobby-found", "multiPregame");

  AwaitScreen(*game, "inGameGUI");
  FlyUnharmed(8);
  AwardKillPoints(20);
  Stop("match", "exit");
  // The first tap only brings up the warning; the second one leaves the match.
  game->Tap("exit");
  Stop("match-exit-warning", "exit");
  game->Tap("exit");
  Stop("match-connection-lost", "close");
  game->Tap("close");

  // One for each place after the first second, and none at all.
  for (const int score : {12'345, 130, 80, 30, 5, 0}) {
    AwaitReplies(*game);
    while (score > 10'000 && game->TryTap("plus")) continue;
    // Only the pass with 12'345 has raised the bet first. Each pass starts in the lobby, to which
    // the "play" at its end leads back.
    game->Tap("play");
    AwaitScreen(*game, "inGameGUI");
    // The score has to be in before the plane explodes, as that ends the match and settles the
    // place.
    ScoreHandler::instance->increaseScore(score);
    game->Wait(0.3f);
    Plane::instance->Explode();
    AwaitScreen(*game, "multiGameOver");
    Stop(Format("match-result-{}", score), "multiGameOver");
    game->Tap("play");
  }
}

void Tour::VisitRankings() {
  ScriptedServer server;
  Begin(Veteran(20), server.Options()).ChooseMode(GameMode::tournament);
  server.Hold("leaderboardrequest.php");
  game->Tap("play");
  Stop("tournament-loading", "tournamentPregame");
  server.Release();

  // The answer is set before the screen is opened again, because opening is what asks for the
  // rankings.
  const auto reopen = [&](const std::string& rankings, int status = 200) {
    server.Answer("leaderboardrequest.php", rankings, status);
    game->Tap("home");
    Open(*game, GameMode::tournament);
  };
  // The first and third have the same empty body, and only the status tells them apart.
  for (const auto& [name, body, status] : {std::tuple{"server-error", "", 500},
                                           {"no-id", "nullerror", 200},
                                           {"unreadable", "", 200},
                                           {"empty", "norecords", 200}}) {
    reopen(body, status);
    Stop(Format("tournament-{}", name), "tournamentPregame");
  }
  reopen(Rankings());
  Stop("tournament-global", "country");
  game->Tap("country");
  Stop("tournament-country", "global");

  game->Tap("play");
  FlyUnharmed(10);
  AwardKillPoints(12'345);
  Stop("run-tournament", "inGameGUI");
  server.Answer("savegame_tournament.php", "done");
  // Held before the crash, since the end of the run sends the result; otherwise the submitting
  // state could be over before its picture.
  server.Hold("savegame_tournament.php");
  game->CrashAt(12);
  Stop("game-over-submitting", "gameOverGUI");
  server.Release();
  AwaitReplies(*game);
  Stop("game-over-submitted", "gameOverGUI");
}

void Tour::VisitAward() {
  TMatchRequestDetails award = Ranking("country", 3, "Ace");
  award.award = "yes";
  award.winnings = 1000;
  ScriptedServer server;
  server.Answer("leaderboardrequest.php", ReplyOf<TMatchRequestDetails>({award}));
  Begin({}, server.Options());

  for (const auto& [name, answer] :
       {std::pair{"refused", "updateerror"}, {"unanswered", ""}, {"claimed", "done"}}) {
    server.Answer("collectaward.php", answer);
    Open(*game, GameMode::tournament);
    // The string_view makes this compare the characters; two plain pointers would be compared by
    // address.
    if (answer == std::string_view("done")) Stop("award", "claim");
    game->Tap("claim");
    AwaitReplies(*game);
    Stop(Format("award-{}", name), "tournamentPregame");
    // Where a card was left to close, goes back to the menu, from which the next Open starts.
    if (game->TryTap("close")) game->Tap("home");
  }
}

void Tour::VisitOffline() {
  // Points at a port of this very machine on which no server is started, so that requests fail.
  Open(Begin({}, {.server = "https://127.0.0.1:1"}), GameMode::multiplayer);
  game->Tap("play");
  Stop("lobby-offline", "close");
  Tap({"close", "home"});
  Open(*game, GameMode::tournament);
  Stop("tournament-offline", "tournamentPregame");

  // Starts the run by a direct call instead of a tap, and the crash then ends it with no server to
  // take the result.
  GameManager::instance->StartGame(true, true);
  game->CrashAt(5);
  AwaitReplies(*game);
  Stop("game-over-not-submitted", "gameOverGUI");
}

}  // namespace zephrane
