/*
 * Checks that the game registers the device once at start with the player's id and push token, and
 * what happens to a token that arrives later.
 */
#include "frontend/main_menu_gui.h"
#include "tests/online/roads.h"

namespace zephrane {
namespace {

TEST(PushRegistration, ATokenIsAlwaysStoredAndIsPostedWhileTheMenuShows) {
  ScriptedServer server;
  Game game({}, server.Options());
  AwaitReplies(game);
  const auto posts = server.Posts("getdeviceid.php");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_NE(posts[0].front().second, "") << "the player's id";
  EXPECT_NE(Saved().deviceToken, "");
  EXPECT_EQ(posts[0].back().second, Saved().deviceToken);

  game.Tap("play");
  // The menu has been left by now, so the token is saved but not posted.
  MainMenuGUI::instance->OnTokenReceived("renewed");
  AwaitReplies(game);
  EXPECT_EQ(server.Posts("getdeviceid.php").size(), 1u);
  EXPECT_EQ(Saved().deviceToken, "renewed");
}

}  // namespace
}  // namespace zephrane
