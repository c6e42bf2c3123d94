// The duel: turns, cards, blows and spells.
import { bell, burst, chime, chord, clang, drum, horn, knock, pitch, pluck, run, scatter, tone, whoosh } from '../synth/instruments.mjs';
import { decay, glide, inHall, looped, mix, shaped, sound, swell } from '../synth/signal.mjs';

const glass = (count, seconds) => scatter(count, seconds, (chance) => clang(2200 + chance * 2800, 0.16));
const rubble = (seconds) => scatter(22, seconds, (chance, i) => burst(0.07, 300 + chance * 1200, 250, i + 1));
const crackle = (seconds) => scatter(30, seconds, (chance, i) => burst(0.012, 1800 + chance * 3000, 2000, i + 1));
const blow = (hertz, seconds) => mix(drum(hertz, seconds), [0, burst(seconds / 2, 2200, 400), 0.9]);
const heartbeat = () => mix(drum(58, 0.3), [0.24, drum(50, 0.35), 0.7]);

const duel = [
    sound('yourTurn', 0.55, () => inHall(mix(run('D4 A4 D5', 0.11, pluck), [0.22, bell(pitch('D6'), 1.2), 0.5]))),
    sound('TimeTick', 0.6, () => mix(...Array.from({ length: 20 }, (_, i) => [i / 2, knock(i % 2 ? 900 : 1200, 0.05), 0.5 + i / 40]))),
    sound('Sounds/Armor', 0.5, () => inHall(mix(clang(520, 0.5), [0.08, clang(780, 0.6), 0.7]), 0.2, 0.5)),
    sound('Sounds/CreateCardOpp', 0.25, () => whoosh(0.25, 1200, 3200)),
    sound('Sounds/DecreaseCommanderHealth', 0.8, () => blow(65, 0.55)),
    sound('Sounds/Destroy', 0.6, () => mix(drum(55, 0.6), [0.03, rubble(0.6), 0.8])),
    sound('Sounds/EnergyRefresh', 0.3, () => chime('A5 D6 E6 A6', 0.05)),
    sound('Sounds/GlassBreaking', 0.5, () => mix(burst(0.15, 5000, 3000), [0.01, glass(16, 0.45), 0.8])),
    sound('Sounds/LowHealth', 0.45, () => looped(heartbeat(), 1)),
    sound('Sounds/FirstFire', 0.2, () => looped(mix(crackle(2), [0, whoosh(4, 220, 260), 0.7]), 2)),
    sound('Sounds/Victory1', 0.7, () => inHall(mix(run('A3 D4 F#4', 0.16, (hertz) => horn(hertz, 0.2)), [0.48, chord('D4 A4', 0.45), 0.6], [0.96, chord('D4 G4 B4', 0.3), 0.45],
        [1.28, chord('D4 F#4 A4 D5', 1.4), 0.4], [0.48, drum(73)], [1.28, drum(73, 0.8)], [1.28, chime('D6 F#6 A6 D7', 0.08), 0.3]), 0.3, 1.4)),
    sound('Sounds/Defeat1', 0.55, () => inHall(mix(run('A4 G4 F4 Eb4 D4', 0.34, pluck), [1.36, horn(pitch('D3'), 1.6), 0.3], [1.36, drum(49, 1.1)]), 0.35, 1.6)),
    sound('People/clap_lough_1', 0.4, () => inHall(scatter(150, 2.4, (chance, i) => burst(0.035, 900 + chance * 1600, 1100, i + 1)), 0.4, 0.7)),
];

const moves = [
    sound('AnimSounds/Draw', 0.35, () => mix(whoosh(0.28, 1000, 4200), [0.24, knock(700, 0.04), 0.3])),
    sound('AnimSounds/Flip', 0.3, () => mix(whoosh(0.12, 2500, 5000), [0.1, burst(0.03, 2500), 0.8])),
    sound('AnimSounds/Place', 0.55, () => mix(drum(110, 0.22), [0, burst(0.08, 1500, 700), 0.5])),
    sound('AnimSounds/PlaceHeavy', 0.8, () => inHall(mix(drum(52, 0.7), [0.02, rubble(0.35), 0.5]), 0.2, 0.6)),
    sound('AnimSounds/Swing', 0.4, () => whoosh(0.25, 400, 1900)),
    sound('AnimSounds/Hit', 0.65, () => blow(105, 0.28)),
    sound('AnimSounds/HitHeavy', 0.85, () => mix(blow(58, 0.6), [0, clang(420, 0.35), 0.35])),
    sound('AnimSounds/Cast', 0.45, () => mix(whoosh(0.5, 500, 4000), [0.2, chime('D5 A5 Eb6'), 0.5])),
];

const spells = [
    sound('EffectsSounds/Fire', 0.65, () => mix(whoosh(0.6, 250, 1100), [0.35, burst(0.7, 900, 150), 1.2], [0.35, crackle(0.7), 0.4])),
    sound('EffectsSounds/Explosion', 0.85, () => inHall(mix(drum(45, 1), [0, burst(1.1, 1400, 90), 1.3], [0.15, rubble(0.8), 0.4]))),
    sound('EffectsSounds/Frost', 0.45, () => inHall(mix(whoosh(0.6, 6000, 2500), [0.15, glass(10, 0.5), 0.6]))),
    sound('EffectsSounds/Lightning', 0.75, () => inHall(mix(crackle(0.18), [0.06, burst(0.25, 5000, 1200)], [0.12, burst(1.1, 300, 70), 1.2]))),
    sound('EffectsSounds/Arrow', 0.5, () => mix([0, pluck(150, 0.18), 0.7], [0.03, whoosh(0.28, 3800, 1500), 0.7], [0.3, knock(260, 0.1)])),
    sound('EffectsSounds/Heal', 0.4, () => chime('D5 F#5 A5 B5 D6', 0.08)),
    sound('EffectsSounds/Buff', 0.45, () => mix(shaped(tone(0.45, glide(220, 660)), swell), [0.3, chime('A5 E6'), 0.7])),
    sound('EffectsSounds/Curse', 0.5, () => inHall(mix(...[300, 318, 424].map((hertz) => shaped(tone(0.8, glide(hertz, hertz / 2.5)), swell))), 0.4)),
    sound('EffectsSounds/Poison', 0.4, () => scatter(11, 0.6, (chance) => shaped(tone(0.09, glide(250 + chance * 300, 900)), decay))),
    sound('EffectsSounds/Shield', 0.4, () => inHall(mix(bell(587, 1), [0, bell(880, 1), 0.6], [0, whoosh(0.3, 1500, 5000), 0.4]))),
    sound('EffectsSounds/Summon', 0.5, () => mix(whoosh(0.5, 200, 2400), [0.4, drum(90)], [0.4, chime('D5 A5'), 0.4])),
    sound('EffectsSounds/Wind', 0.4, () => mix(whoosh(0.9, 350, 1300), [0.3, whoosh(0.8, 1500, 500), 0.7])),
];

export default [duel, moves, spells];
