"""The Word Scramble daily schedule, written out the same way the game computes it
(games/wordscramble/rules/DailyClock.cpp), for the figures script."""

MASK = (1 << 64) - 1
SEED = 0x5EED0DA11


def _splitmix(state):
    state = (state + 0x9E3779B97F4A7C15) & MASK
    z = state
    z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
    z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
    return state, z ^ (z >> 31)


def daily_order(pool):
    order = list(range(pool))
    state = SEED
    for i in range(pool - 1, 0, -1):
        state, r = _splitmix(state)
        j = r % (i + 1)
        order[i], order[j] = order[j], order[i]
    return order


def daily_index(day, pool):
    return daily_order(pool)[day % pool] if pool > 0 else -1


if __name__ == "__main__":
    print(daily_order(120)[:3])
