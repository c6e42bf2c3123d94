// Ivory icons for buttons, tabs and rows.
import { emblem } from '../draw/emblems.mjs';
import { colour, ivory } from '../draw/paint.mjs';
import { disc, star } from '../draw/shapes.mjs';
import { define, element, line, path, sprite } from '../draw/svg.mjs';

const emblems = {
    Settings: 'cog', Chat: 'chat-bubble', Shop: 'shop', Cards: 'card-random', Deck: 'stack', Battle: 'crossed-sabres', Map: 'treasure-map',
    Trophy: 'trophy-cup', Podium: 'podium-winner', Medal: 'ribbon-medal', Laurels: 'laurels', Crown: 'crown', Friends: 'three-friends',
    Person: 'person', Mail: 'envelope', News: 'scroll-unfurled', Book: 'open-book', Gift: 'present', Chest: 'locked-chest', Lock: 'padlock',
    Unlock: 'padlock-open', Key: 'key', Clock: 'sands-of-time', Calendar: 'calendar', Bell: 'ringing-bell', Search: 'magnifying-glass',
    Filter: 'funnel', Edit: 'quill-ink', Trash: 'trash-can', Share: 'share', Link: 'linked-rings', Refresh: 'cycle', Undo: 'anticlockwise-rotation',
    Sound: 'speaker', Mute: 'speaker-off', Music: 'musical-notes', Ambient: 'windy-stripes', Language: 'world', Exit: 'exit-door', Home: 'indian-palace',
    Flag: 'flying-flag', Eye: 'semi-closed-eye', Heart: 'hearts', Shield: 'shield', Sword: 'broadsword', Skull: 'death-skull', Lamp: 'magic-lamp',
    Wand: 'fairy-wand', Video: 'film-projector', Camera: 'photo-camera', Phone: 'smartphone', Send: 'paper-plane', Support: 'life-buoy',
    Handshake: 'shaking-hands', Like: 'thumb-up', Dislike: 'thumb-down', Sticker: 'drama-masks', Ticket: 'ticket', Coins: 'two-coins', Scales: 'scales',
    Anvil: 'anvil', Dice: 'rolling-dices', Training: 'archery-target', Tent: 'camping-tent', Camel: 'camel', Pointer: 'pointing', Flame: 'flame',
    Energy: 'power-lightning', Signal: 'aerial-signal', Gamepad: 'gamepad', Save: 'save', Upgrade: 'upgrade',
};

/** Signs drawn with a thick pen. */
const strokes = {
    Left: 'M5-13L-8 0L5 13', Right: 'M-5-13L8 0L-5 13', Up: 'M-13 5L0-8L13 5', Down: 'M-13-5L0 8L13-5',
    Back: 'M-2-12L-14 0L-2 12M-13 0H14', Close: 'M-11-11L11 11M11-11L-11 11', Check: 'M-13 1L-4 10L13-10',
    Plus: 'M-13 0H13M0-13V13', Minus: 'M-13 0H13', Menu: 'M-13-11H13M-13 0H13M-13 11H13', Skip: 'M-13-11L-2 0L-13 11M2-11L13 0L2 11',
    Help: 'M-8-8C-8-18 9-18 9-8C9-2 0-2 0 4M0 15v.1', Info: 'M0-14v.1M-3-3H1V14M-5 14H6', Warning: 'M0-15V3M0 14v.1',
};

const shapes = { Play: 'M-10-15L16 0L-10 15Z', Star: star(19, 5, 0.48), Dot: disc(9) };

// A gradient measured on the shape itself would vanish on a straight line.
const penIvory = define('linearGradient', { x1: 0, x2: 0, y1: -18, y2: 18, gradientUnits: 'userSpaceOnUse' },
    ['#fffdf0', '#ffe19a', '#d3922e'].map((stopColor, i) => element('stop', { offset: i / 2, stopColor })));

const icon = (name, body) => sprite(`Icon/${name}`, [48, 48], body);
const round = { strokeLinecap: 'round' };

export default [
    Object.entries(emblems).map(([name, source]) => icon(name, emblem(source, 44, { outline: 30 }))),
    Object.entries(strokes).map(([name, d]) => icon(name, [path(d, line(colour.ink, 10, round)), path(d, line(penIvory, 7, round))])),
    Object.entries(shapes).map(([name, d]) => icon(name, [path(d, line(colour.ink, 3.5)), path(d, { fill: ivory })])),
];
