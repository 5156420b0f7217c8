#pragma once

namespace mivu {

// The ad kit's name for the video that earns the daily free spin.
inline constexpr const char* kRewardedVideo = "rwrd";

// What happens to the game state when the game starts, is left and is taken up again.
class GameController {
public:
    static GameController* getInstance();

    // Loads the save, charges the time away and opens the first screen.
    void StartGame();
    void leaveGame();
    void resumeGame();
};

}  // namespace mivu
