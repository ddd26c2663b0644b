"""Builds the real networks of the three model libraries from the committed converted models:

  torsoval_real  MoveNet (keypoints) + BlazeFace front (face centre, size, offset) + a bent-over
                 classifier from keypoint geometry; 128 x 128 input normalised as the library does.
  headrix_real   FaceMesh on the 64 x 64 stretched face crop -> yaw, pitch, roll in degrees.
  ocumo_real     FaceMesh on the 128 x 128 planar face crop -> eye boxes (open / closed) and a mouth
                 box (yawning / closed) in the detector output layout.

Every op used is one the OpenCV 4.6 ONNX importer takes (it has no Scatter / GatherElements and no
Clip with input bounds): selections are 1x1 convolutions, placing anchors on the map is a strided
transposed convolution, arg-max is a soft-max weighting; MoveNet's Relu6 are Clip nodes with
attribute bounds, which OpenCV fuses.

Usage: build_heads.py <output folder>
  writes <name>.onnx (for direct OpenCV use) and <name>.onnxtxt + <name>.bin (the description text
  with external initializers and the weights blob that the model libraries load).
"""
import math
import os
import sys

import numpy as np
import onnx
from onnx import helper, numpy_helper

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "netgen"))
import netlib  # noqa: E402
MODELS = os.path.join(HERE, "models")
OPSET = 13

# Torsoval contract: maps are 32 x 32; names sort into the decoder's roles.
POSE_OUTPUTS = ["o0_keypoint_heat", "o1_face_heat", "o2_face_size", "o3_unused",
                "o4_face_offset", "o5_keypoint_offset", "o6_bent_over"]
POSE_MEANS = np.array([0.408, 0.447, 0.470], np.float32)
POSE_STDS = np.array([0.289, 0.274, 0.278], np.float32)
HEADRIX_INPUT, HEADRIX_OUTPUT = "face", "angles"
OCUMO_INPUT = "input/input_data"
OCUMO_OUTPUTS = ["pred_lbbox/concat_2", "pred_sbbox/concat_2"]

# Face width from the eye distance: an adult's mean interpupillary distance is about 63 mm and the
# distance library takes an adult face as 0.145 m wide, so face width = 0.145 / 0.063 x eye
# distance. The box is taller than wide so the squared crop holds the chin and forehead.
FACE_WIDTH_PER_EYE_DISTANCE = 0.145 / 0.063
FACE_HEIGHT_PER_WIDTH = 1.25
# BlazeFace probability that becomes 0.5 on the face-centre map, and the steepening. Only raw
# scores between about 0.62 and 0.72 land in the decoder's doubtful band (0.08 to 0.35, where a
# stray candidate blocks the fallback pass); anchors on noise (raw about 0.5) stay below 0.01.
FACE_SCORE_MIDPOINT = 0.75
FACE_SCORE_GAIN = 4.0
# Bent over: the eye line has sunk to within this share of the shoulder width above the shoulder
# line (upright people sit at about 0.5 to 0.8).
BENT_OVER_DROP_PER_SHOULDER_WIDTH = 0.3
# Eye aspect ratio below which an eye counts as closed, and mouth opening (inner lips over outer
# corner distance) above which a mouth counts as yawning; see README.
EYE_CLOSED_RATIO = 0.2
MOUTH_YAWN_RATIO = 0.5
# FaceMesh's chin sits deeper than its forehead in a level face: the pitch a frontal portrait
# reads, taken as zero.
PITCH_NEUTRAL_DEG = 12.5


class Graph(netlib.Graph):
    """netlib's graph builder plus embedding of converted models and a few scalar helpers."""

    def embed(self, path, prefix, input_value, resize_scale=1.0):
        """Adds a converted model, its input fed by input_value; returns {output: tensor}."""
        m = onnx.load(path)
        g = m.graph
        rename = {g.input[0].name: input_value}

        def name_of(n):
            return "" if n == "" else rename.get(n, prefix + n)

        for t in g.initializer:
            t = onnx.TensorProto.FromString(t.SerializeToString())
            if resize_scale != 1.0 and any(n.op_type == "Resize" and n.input[3] == t.name for n in g.node):
                sizes = numpy_helper.to_array(t).copy()
                sizes[2:] = np.round(sizes[2:] * resize_scale)
                t = numpy_helper.from_array(sizes.astype(np.int64), t.name)
            t.name = prefix + t.name
            self.inits.append(t)
        for n in g.node:
            n2 = onnx.NodeProto.FromString(n.SerializeToString())
            del n2.input[:]
            n2.input.extend(name_of(i) for i in n.input)
            del n2.output[:]
            n2.output.extend(name_of(o) for o in n.output)
            n2.name = prefix + n.name
            self.nodes.append(n2)
        return {o.name: prefix + o.name for o in g.output}

    # building blocks --------------------------------------------------------------------------
    def conv1x1(self, x, weight, bias=None, out=None):
        w = np.asarray(weight, np.float32)
        w = w.reshape(w.shape[0], w.shape[1], 1, 1)
        ins = [x, self.const(w, "w")]
        if bias is not None:
            ins.append(self.const(np.asarray(bias, np.float32), "b"))
        return self.op("Conv", ins, out, kernel_shape=[1, 1])

    def select(self, x, channels, cin, out=None):
        """Channels of x (cin channels) in the given order."""
        w = np.zeros((len(channels), cin), np.float32)
        for i, c in enumerate(channels):
            w[i, c] = 1.0
        return self.conv1x1(x, w, out=out)

    def scale(self, x, k, bias=0.0, out=None):
        y = self.op("Mul", [x, self.const(np.float32([k]))], None if bias else out)
        return self.op("Add", [y, self.const(np.float32([bias]))], out) if bias else y

    def hypot(self, dx, dy):
        return self.op("Sqrt", [self.add(self.mul(dx, dx), self.mul(dy, dy))])

    def atan2_deg(self, y, x):
        """Angle of (x, y) in degrees, from the half-angle form 2 atan(y / (|(x, y)| + x)), which
        needs no quadrant logic for x > 0 (|angle| < 90)."""
        r = self.add(self.hypot(x, y), x)
        u = self.div(y, self.scale(r, 1.0, 1e-6))
        return self.scale(self.op("Atan", [u]), 2.0 * 180.0 / math.pi)

    def model(self, inputs, outputs):
        # Opset 13: Softmax over one axis and Resize with output sizes.
        m = super().model(inputs, outputs)
        del m.opset_import[:]
        m.opset_import.extend([helper.make_opsetid("", OPSET)])
        m.producer_name = "senzo-realnets"
        m.ir_version = 7
        return m


# --- upper-body pose ------------------------------------------------------------------------------


def scatter_grid(g, x, channels, stride, pos):
    """Places cell (i, j) of a grid map at map cell (stride i + pos, stride j + pos) of the 32 x 32
    map, zero elsewhere (a transposed convolution with one tap per channel)."""
    w = np.zeros((channels, 1, stride, stride), np.float32)
    w[:, 0, pos, pos] = 1.0
    return g.op("ConvTranspose", [x, g.const(w, "scatter")], kernel_shape=[stride, stride],
                strides=[stride, stride], group=channels)


def face_maps(g, boxes, scores, anchors):
    """Per grid cell of one BlazeFace level: the score logit of the best anchor (soft-max weighted)
    and its centre offset and eye keypoints, as 5 channels: logit, dx, dy, eye dx, eye dy, the
    offsets in map cells (4 input pixels)."""
    weights = g.op("Softmax", [g.scale(scores, 4.0)], axis=1)
    # per anchor: centre x, y and the two eyes' x, y (regressor channels 0, 1, 4, 5, 6, 7)
    picked = g.select(boxes, [a * 16 + r for a in range(anchors) for r in (0, 1, 4, 5, 6, 7)],
                      anchors * 16)
    spread = np.zeros((anchors * 6, anchors), np.float32)
    for a in range(anchors):
        spread[a * 6:(a + 1) * 6, a] = 1.0
    weighted = g.mul(picked, g.conv1x1(weights, spread))
    merge = np.zeros((6, anchors * 6), np.float32)
    for a in range(anchors):
        merge[:, a * 6:(a + 1) * 6] = np.eye(6) / 4.0  # input pixels -> map cells
    best = g.conv1x1(weighted, merge)  # dx, dy, e0x, e0y, e1x, e1y in cells
    logit = g.conv1x1(g.mul(weights, scores), np.ones((1, anchors), np.float32))
    eye_dx = g.select(best, [4], 6)
    eye_dx = g.sub(eye_dx, g.select(best, [2], 6))
    eye_dy = g.sub(g.select(best, [5], 6), g.select(best, [3], 6))
    return g.op("Concat", [logit, g.select(best, [0, 1], 6), eye_dx, eye_dy], axis=1)


def torsoval_real():
    g = Graph("torsoval_real")
    # The library feeds (rgb / 255 - mean) / std; MoveNet wants 0..255, BlazeFace -1..1.
    rgb255 = g.conv1x1("image", np.diag(255.0 * POSE_STDS), 255.0 * POSE_MEANS)
    mv = g.embed(os.path.join(MODELS, "movenet.onnx"), "movenet/", rgb255, resize_scale=128.0 / 192.0)
    signed = g.scale(rgb255, 1.0 / 127.5, -1.0)
    bf = g.embed(os.path.join(MODELS, "blazeface.onnx"), "blazeface/", signed)

    # 0: keypoint heatmap logits (the decoder applies the logistic).
    g.op("Identity", [mv["keypoint_logits"]], POSE_OUTPUTS[0])

    # Face centre: BlazeFace anchors of the 16 x 16 level sit on odd map cells, those of the 8 x 8
    # level on cells 2 mod 4, so the two scattered levels never collide.
    f16 = face_maps(g, bf["boxes16"], bf["scores16"], 2)
    f8 = face_maps(g, bf["boxes8"], bf["scores8"], 6)
    mid = math.log(FACE_SCORE_MIDPOINT / (1.0 - FACE_SCORE_MIDPOINT))
    shift = 40.0  # cells without an anchor end at logit -40 * gain
    lifted16 = g.add(f16, g.const(np.array([shift - mid, 0, 0, 0, 0], np.float32).reshape(1, 5, 1, 1)))
    lifted8 = g.add(f8, g.const(np.array([shift - mid, 0, 0, 0, 0], np.float32).reshape(1, 5, 1, 1)))
    both = g.add(scatter_grid(g, lifted16, 5, 2, 1), scatter_grid(g, lifted8, 5, 4, 2))
    logit = g.select(both, [0], 5)
    g.scale(logit, FACE_SCORE_GAIN, -FACE_SCORE_GAIN * shift, out=POSE_OUTPUTS[1])
    eye_dx, eye_dy = g.select(both, [3], 5), g.select(both, [4], 5)
    width = g.scale(g.hypot(eye_dx, eye_dy), FACE_WIDTH_PER_EYE_DISTANCE)
    g.op("Concat", [width, g.scale(width, FACE_HEIGHT_PER_WIDTH)], POSE_OUTPUTS[2], axis=1)
    g.op("Identity", [mv["centre_logits"]], POSE_OUTPUTS[3])
    g.select(both, [1, 2], 5, out=POSE_OUTPUTS[4])

    # 5: per cell, the offset (x first) of the keypoint whose heatmap is highest there. MoveNet's
    # offsets are (y, x) pairs per keypoint.
    heat = mv["keypoint_logits"]
    w = g.op("Softmax", [g.scale(heat, 8.0)], axis=1)
    spread = np.zeros((34, 17), np.float32)
    for k in range(17):
        spread[2 * k:2 * k + 2, k] = 1.0
    weighted = g.mul(mv["keypoint_offset"], g.conv1x1(w, spread))
    merge = np.zeros((2, 34), np.float32)
    for k in range(17):
        merge[0, 2 * k + 1] = 1.0  # x
        merge[1, 2 * k] = 1.0      # y
    g.conv1x1(weighted, merge, out=POSE_OUTPUTS[5])

    # 6: bent over, from soft-arg-max positions of eyes and shoulders.
    g.op("Flatten", [bent_over(g, heat)], POSE_OUTPUTS[6])
    maps = [[1, 17, 32, 32], [1, 1, 32, 32], [1, 2, 32, 32], [1, 1, 32, 32], [1, 2, 32, 32],
            [1, 2, 32, 32]]
    return g.model([("image", [1, 3, 128, 128])], list(zip(POSE_OUTPUTS, maps + [[1, 2]])))


def bent_over(g, heat):
    """[not bent, bent] probabilities as a 1 x 2 x 1 x 1 tensor. Keypoints (COCO): 1, 2 eyes,
    5, 6 shoulders. Positions are soft-arg-max over the map (one 32 x 32 tap per coordinate);
    missing shoulders (peak below 0.3) vote for upright."""
    kps = [1, 2, 5, 6]
    sel = g.select(heat, kps, 17)
    flat = g.op("Reshape", [sel, g.const_i64([1, 4, 1024])])
    soft = g.op("Reshape", [g.op("Softmax", [g.scale(flat, 4.0)], axis=2),
                            g.const_i64([1, 4, 32, 32])])
    grid = np.arange(32, dtype=np.float32)
    taps = np.zeros((8, 1, 32, 32), np.float32)
    for i in range(4):
        taps[2 * i, 0] = grid[None, :]  # x
        taps[2 * i + 1, 0] = grid[:, None]  # y
    pos = g.op("Conv", [soft, g.const(taps, "taps")], kernel_shape=[32, 32], group=4)  # 1x8x1x1
    prob = g.op("Sigmoid", [sel])
    conf = g.op("Conv", [g.mul(soft, prob), g.const(np.ones((4, 1, 32, 32), np.float32))],
                kernel_shape=[32, 32], group=4)  # expected peak probability per keypoint
    eyes_y = g.conv1x1(pos, np.array([[0, 0.5, 0, 0.5, 0, 0, 0, 0]], np.float32))
    shoulders_y = g.conv1x1(pos, np.array([[0, 0, 0, 0, 0, 0.5, 0, 0.5]], np.float32))
    shoulder_w = g.op("Abs", [g.conv1x1(pos, np.array([[0, 0, 0, 0, 1, 0, -1, 0]], np.float32))])
    drop = g.sub(shoulders_y, eyes_y)
    z = g.sub(g.scale(shoulder_w, BENT_OVER_DROP_PER_SHOULDER_WIDTH), drop)  # > 0: bent
    weak = g.op("Relu", [g.conv1x1(conf, np.array([[0, 0, -1, -1]], np.float32), [0.6])])
    z = g.sub(g.scale(z, 2.0), g.scale(weak, 40.0))
    logits = g.conv1x1(z, np.array([[-1.0], [1.0]], np.float32))
    return g.op("Softmax", [logits], axis=1)


# --- face mesh heads ----------------------------------------------------------------------------

# FaceMesh landmark indexes.
EYE_RIGHT = dict(outer=33, inner=133, upper=(160, 158), lower=(144, 153))  # picture's left
EYE_LEFT = dict(outer=263, inner=362, upper=(385, 387), lower=(380, 373))
MOUTH = dict(left=61, right=291, upper=13, lower=14)
CHEEK_RIGHT, CHEEK_LEFT, FOREHEAD, CHIN = 234, 454, 10, 152


class Mesh:
    """Scalar access to FaceMesh landmarks: coordinate c (0 x, 1 y, 2 z) of landmark i, in input
    pixels of the 192 x 192 mesh input, as 1 x 1 x 1 x 1 tensors."""

    def __init__(self, g, mesh):
        self.g = g
        self.col = g.op("Reshape", [mesh, g.const_i64([1, 1404, 1, 1])])

    def lin(self, terms, bias=0.0):
        """sum of k * coordinate for (k, landmark, coordinate) terms."""
        w = np.zeros((1, 1404), np.float32)
        for k, i, c in terms:
            w[0, 3 * i + c] += k
        return self.g.conv1x1(self.col, w, [bias])

    def diff(self, a, b, c):
        return self.lin([(1.0, a, c), (-1.0, b, c)])

    def dist(self, a, b):
        return self.g.hypot(self.diff(a, b, 0), self.diff(a, b, 1))


def mesh_on(g, x, size):
    """FaceMesh on a size x size 0..1 image tensor (resized to 192); returns (Mesh, face flag)."""
    if size != 192:
        x = g.op("Resize", [x, "", "", g.const_i64([1, 3, 192, 192])],
                 mode="linear", coordinate_transformation_mode="half_pixel")
    fm = g.embed(os.path.join(MODELS, "facemesh.onnx"), "facemesh/", x)
    return Mesh(g, fm["mesh"]), fm["face_flag"]


def headrix_real():
    g = Graph("headrix_real")
    mesh, _ = mesh_on(g, g.scale(HEADRIX_INPUT, 1.0 / 255.0), 64)
    # yaw: depth difference across the cheeks (FaceMesh z shares the x scale); positive when the
    # face turns toward the picture's right. pitch: depth difference chin vs forehead; positive
    # when the forehead comes forward (looking down). roll: eye line; positive when the picture's
    # right eye (the person's left) is lower.
    yaw = g.atan2_deg(mesh.diff(CHEEK_LEFT, CHEEK_RIGHT, 2), mesh.diff(CHEEK_LEFT, CHEEK_RIGHT, 0))
    pitch = g.scale(g.atan2_deg(mesh.diff(CHIN, FOREHEAD, 2), mesh.diff(CHIN, FOREHEAD, 1)), 1.0,
                    -PITCH_NEUTRAL_DEG)
    roll = g.atan2_deg(mesh.diff(EYE_LEFT["outer"], EYE_RIGHT["outer"], 1),
                       mesh.diff(EYE_LEFT["outer"], EYE_RIGHT["outer"], 0))
    g.op("Flatten", [g.op("Concat", [yaw, pitch, roll], axis=1)], HEADRIX_OUTPUT)
    return g.model([(HEADRIX_INPUT, [1, 3, 64, 64])], [(HEADRIX_OUTPUT, [1, 3])])


def ocumo_real():
    g = Graph("ocumo_real")
    mesh, flag = mesh_on(g, OCUMO_INPUT, 128)
    to_input = 128.0 / 192.0
    conf = g.op("Reshape", [flag, g.const_i64([1, 1, 1, 1])])
    one = g.scale(conf, 0.0, 1.0)
    zero = g.scale(conf, 0.0)

    def eye_slot(eye):
        o, i = eye["outer"], eye["inner"]
        cx = mesh.lin([(0.5 * to_input, o, 0), (0.5 * to_input, i, 0)])
        cy = mesh.lin([(0.5 * to_input, o, 1), (0.5 * to_input, i, 1)])
        span = mesh.dist(o, i)
        opening = g.add(mesh.dist(eye["upper"][0], eye["lower"][0]),
                        mesh.dist(eye["upper"][1], eye["lower"][1]))
        ratio = g.div(opening, g.scale(span, 2.0, 1e-3))  # eye aspect ratio
        closed = g.op("Sigmoid", [g.scale(ratio, -60.0, 60.0 * EYE_CLOSED_RATIO)])
        w = g.scale(span, 1.6 * to_input)
        return [cx, cy, w, g.scale(w, 0.75), conf, g.sub(one, closed), closed, zero, zero]

    def mouth_slot():
        cx = mesh.lin([(0.5 * to_input, MOUTH["left"], 0), (0.5 * to_input, MOUTH["right"], 0)])
        cy = mesh.lin([(0.5 * to_input, MOUTH["upper"], 1), (0.5 * to_input, MOUTH["lower"], 1)])
        span = mesh.dist(MOUTH["left"], MOUTH["right"])
        ratio = g.div(mesh.dist(MOUTH["upper"], MOUTH["lower"]), g.scale(span, 1.0, 1e-3))
        yawn = g.op("Sigmoid", [g.scale(ratio, 30.0, -30.0 * MOUTH_YAWN_RATIO)])
        w = g.scale(span, 1.4 * to_input)
        return [cx, cy, w, g.scale(w, 0.8), conf, zero, zero, yawn, g.sub(one, yawn)]

    right, left = eye_slot(EYE_RIGHT), eye_slot(EYE_LEFT)
    # plane p of anchor j at ((p * H + t) * W + i) * A + j with H = W = 1, A = 2
    eyes = g.op("Concat", [v for pair in zip(right, left) for v in pair], axis=1)
    g.op("Reshape", [eyes, g.const_i64([1, 9, 1, 1, 2])], OCUMO_OUTPUTS[0])
    mouth = g.op("Concat", mouth_slot(), axis=1)
    g.op("Reshape", [mouth, g.const_i64([1, 9, 1, 1, 1])], OCUMO_OUTPUTS[1])
    return g.model([(OCUMO_INPUT, [1, 3, 128, 128])],
                   [(OCUMO_OUTPUTS[0], [1, 9, 1, 1, 2]), (OCUMO_OUTPUTS[1], [1, 9, 1, 1, 1])])


NETWORKS = {"torsoval_real": torsoval_real, "headrix_real": headrix_real, "ocumo_real": ocumo_real}


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, build in NETWORKS.items():
        model = build()
        onnx.save(model, os.path.join(out, name + ".onnx"))
        netlib.save(model, os.path.join(out, name + ".onnxtxt"), os.path.join(out, name + ".bin"), name + ".bin")


if __name__ == "__main__":
    main()
