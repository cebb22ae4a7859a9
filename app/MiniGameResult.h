#pragma once
// What a mini-game's result shows: its own picture (the board, the jar, the grid as the player left
// it), for a score game the score and the best with "New best!" when beaten, and the way to play on
// beside Home: "Play again" for a game of rounds, "Next" for a game of levels.
#include "platform/resources/Sprite.h"

struct MiniGameResult {
    enum class PlayOn { PlayAgain, Next };

    engine::Sprite picture;  // none: the picture stays empty
    PlayOn playOn = PlayOn::Next;
    bool scored = false;  // a score game: score and best are shown
    int score = 0;
    int best = 0;
    bool newBest = false;
    int stars = 3;

    // A score game's round: `bestBefore` is the best saved before this round began. A new best earns
    // three stars, half the best or more two, anything less one, and a score of 0 none; a round is
    // never called a failure.
    static MiniGameResult scoredRound(int score, int bestBefore) {
        MiniGameResult r;
        r.playOn = PlayOn::PlayAgain;
        r.scored = true;
        r.score = score;
        r.newBest = score > bestBefore;
        r.best = r.newBest ? score : bestBefore;
        r.stars = r.newBest ? 3 : score <= 0 ? 0 : 2 * score >= bestBefore ? 2 : 1;
        return r;
    }
};
