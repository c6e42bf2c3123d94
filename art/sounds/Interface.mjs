// Buttons, the curtain, counters and prizes.
import { bell, burst, chime, clang, drum, horn, knock, pitch, pluck, run, scatter, whoosh } from '../synth/instruments.mjs';
import { inHall, looped, mix, sound } from '../synth/signal.mjs';

const coins = (count, seconds) => scatter(count, seconds, (chance) => bell(2100 + chance * 1500, 0.18));
const beats = (count, step, make) => mix(...Array.from({ length: count }, (_, i) => [i * step, make(i)]));

export default [
    sound('click/Click', 0.7, () => mix(knock(880, 0.07), [0, burst(0.02, 3000), 0.3])),
    sound('click/ClickPageClosed', 0.35, () => mix(knock(660), [0.07, knock(440, 0.12)], [0, whoosh(0.22, 1800, 600), 0.4])),
    sound('click/ClickBuy', 0.9, () => coins(7, 0.3)),
    sound('click/ClickConfirmUnwanted', 0.45, () => mix(whoosh(0.3, 900, 3000), [0.1, run('A4 D5', 0.1, (hertz) => pluck(hertz, 0.7))])),
    sound('Door/Open', 0.45, () => inHall(mix(knock(190, 0.15), [0.05, whoosh(0.9, 160, 520), 0.9], [0.15, run('D4 A4 D5', 0.09, pluck), 0.18]), 0.2, 0.6)),
    sound('Door/Close', 0.55, () => inHall(mix([0, whoosh(0.8, 520, 160), 0.7], [0.72, drum(62, 0.5)], [0.73, knock(170, 0.15), 0.6]), 0.25, 0.7)),
    sound('counter', 0.4, () => coins(8, 0.4)),
    sound('countdown', 0.45, () => beats(6, 1, (i) => (i < 5 ? bell(pitch('A4'), 0.4) : bell(pitch('A5'), 1.2)))),
    sound('Sounds/Notice', 0.35, () => chime('A5 D6', 0.1)),
    sound('Sounds/Refuse', 0.4, () => mix(knock(220, 0.14), [0.12, knock(175, 0.2)])),
    sound('Sounds/Reward', 0.5, () => mix(chime('D5 F#5 A5 D6', 0.08), [0.2, coins(9, 0.5), 0.4])),
    sound('Sounds/LevelUp', 0.6, () => inHall(mix(run('D4 F#4 A4', 0.12, (hertz) => horn(hertz, 0.16)), [0.36, horn(pitch('D5'), 0.8)], [0.36, chime('D6 F#6 A6', 0.07), 0.4]))),
    sound('Sounds/PackOpen', 0.65, () => mix([0, whoosh(0.4, 600, 5000), 0.6], [0.33, drum(80)], [0.35, chime('D5 A5 D6 F#6 A6', 0.05), 0.4])),
    sound('Sounds/FindingOpp', 0.35, () => looped(inHall(beats(8, 0.3, (i) => (i % 4 ? knock(i % 2 ? 520 : 390, 0.06) : drum(85, 0.35)))), 2.4)),
    // The opening hand's fuse: a hiss with sparks in it, for as long as the choice lasts.
    sound('Sounds/Fuse', 0.3, () => looped(mix([0, whoosh(3, 2600, 3400), 0.25], [0, scatter(36, 3, (chance) => burst(0.015, 2500 + chance * 3500)), 0.8]), 3)),
    sound('Sounds/OppFound', 0.55, () => inHall(mix(clang(196, 1.8), [0, drum(70), 0.8]))),
    sound('Sounds/Versus', 0.7, () => inHall(mix(beats(3, 0.18, () => drum(75)), [0.54, drum(55, 0.9), 1.3], [0.54, clang(1250, 0.9), 0.5],
        [0.54, horn(pitch('D3'), 1.2), 0.4], [0.54, horn(pitch('A3'), 1.2), 0.35]))),
];
