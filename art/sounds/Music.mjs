// The menu's tune and the duel's ambience. Both repeat without a seam.
import { bell, drum, knock, pitch, pluck, tone, whoosh } from '../synth/instruments.mjs';
import { inHall, looped, mix, shaped, sound, swell } from '../synth/signal.mjs';

const eighth = 0.36;
const bar = 6 * eighth;

// In the mode of Shur on D, in six-eight time. Each word is an eighth: "-" holds, "a,b" are two
// sixteenths, and "~" after a note makes it a tremolo.
const opening = ['D4 - Ep4 F4 - G4', 'F4 Ep4 D4 Ep4~ - -', 'C4 - D4 Ep4 F4 Ep4'];
const rising = ['G4 - A4 Bb4 - A4', 'G4 F4 G4 A4~ - -', 'Bb4 A4 G4 A4,G4 F4 Ep4'];
const summit = ['A4 - C5 D5 - C5', 'Bb4 C5,Bb4 A4 G4~ - -', 'A4 Bb4 A4 G4 F4 G4'];
const melody = [
    ...opening, 'D4 - - - - -', ...opening, 'F4 - G4 A4~ - -',
    ...rising, 'F4 - - G4 - -', ...rising, 'D4 - - - - -',
    ...summit, 'A4~ - - - - -', ...summit, 'F4 Ep4 F4 G4 - -',
    'F4 - G4,F4 Ep4 - D4', 'Ep4 - F4,Ep4 D4 - C4', 'D4 Ep4 F4 Ep4~ - C4', 'D4 - - - - -', '- - - A3 - C4', 'D4 - - - - -',
];
const bass = 'D D C D D D C D  G F G F G F G D  D G F D D G F G  F C C D D D'.split(/ +/);
const fifths = { D: 'A3', C: 'G3', G: 'D3', F: 'C3' };

function notesOf(word, start, weight, play) {
    if (word === '-') return [];
    if (word.endsWith('~')) return [1, 0.4, 0.5, 0.35, 0.4, 0.25].map((gain, i) => [start + (i * eighth) / 3, play(word.slice(0, -1)), gain * weight]);
    return word.split(',').map((note, i) => [start + (i * eighth) / 2, play(note), weight * (i ? 0.7 : 1)]);
}

function tune() {
    const strings = new Map();
    const play = (note) => strings.get(note) ?? strings.set(note, pluck(pitch(note), note.match(/[23]$/) ? 3 : 2)).get(note);
    const [low, rim] = [drum(73, 0.45), knock(480, 0.05)];
    const layers = melody.flatMap((words, n) => [
        ...words.split(' ').flatMap((word, i) => notesOf(word, n * bar + i * eighth, i % 3 ? 0.7 : 1, play)),
        [n * bar, play(`${bass[n]}${'GF'.includes(bass[n]) ? 2 : 3}`), 0.55],
        [n * bar + 3 * eighth, play(fifths[bass[n]]), 0.3],
        ...(n >= 8 && n < 27 ? [[n * bar, low, 0.35], [n * bar + 3 * eighth, rim, 0.1], [n * bar + 5 * eighth, rim, 0.07]] : []),
    ]);
    return looped(inHall(mix(...layers), 0.35, 2), melody.length * bar);
}

function ambience() {
    const gusts = [[240, 420], [380, 260], [220, 520], [460, 300], [280, 360], [340, 220]].map(([from, to], i) => [i * 4, whoosh(10, from, to), 0.8]);
    const drone = [0, 8, 16].map((start) => [start, shaped(tone(16, () => 73.5), swell), 0.1]);
    const chirp = shaped(tone(0.22, () => 4300), (p) => swell((p * 4) % 1));
    const crickets = [2, 2.6, 3.2, 9.5, 10.1, 15, 15.6, 16.2, 16.8, 21].map((start) => [start, chirp, 0.018]);
    const bells = [[5, 'D5'], [5.5, 'A4'], [13, 'G4'], [19, 'A4'], [19.6, 'D4']].map(([start, note]) => [start, bell(pitch(note), 2.5), 0.06]);
    return looped(inHall(mix(...gusts, ...drone, ...crickets, ...bells), 0.4, 2), 24);
}

export default [sound('Music/Menu', 0.6, tune), sound('Music/Ambient', 0.18, ambience)];
