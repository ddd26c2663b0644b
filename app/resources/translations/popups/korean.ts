<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>AttentionRemindWgt</name>
    <message>
        <source>AttentionRemindWgt</source>
        <translation>집중력 알림</translation>
    </message>
    <message>
        <source>请集中注意力，提高工作学习效率。</source>
        <translation>집중해서 효율적으로 일하고 공부하세요.</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>오늘은 알리지 않기</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;Stay focused &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;to improve efficiency.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;집중해서 &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;효율을 높이세요.&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>DistanceRemindWgt</name>
    <message>
        <source>DistanceRemindWgt</source>
        <translation>거리 알림</translation>
    </message>
    <message>
        <source>与屏幕距离大于35厘米，保护您的眼睛。</source>
        <translation>화면과 35cm 이상 떨어져 눈을 보호하세요.</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>오늘은 알리지 않기</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;One arm &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;away from PC for healthy eyes.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;팔 길이만큼 &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;화면에서 떨어져 눈을 보호하세요.&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>PostureRemindWgt</name>
    <message>
        <source>PostureRemindWgt</source>
        <translation>자세 알림</translation>
    </message>
    <message>
        <source>请保持坐姿端正，呵护您的脊柱健康。</source>
        <translation>바른 자세로 척추 건강을 지키세요.</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>오늘은 알리지 않기</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;Good posture &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;for healthy spine.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;바른 자세로 &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;척추 건강을 지키세요.&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>FatigueRemindWgt</name>
    <message>
        <source>FatigueRemindWgt</source>
        <translation>피로 알림</translation>
    </message>
    <message>
        <source>小疲劳来了，及时休息会儿。</source>
        <translation>피로가 조금 쌓였습니다. 잠시 휴식하세요.</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>오늘은 알리지 않기</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>RestRemindWgt</name>
    <message>
        <source>RestRemindWgt</source>
        <translation>휴식 알림</translation>
    </message>
    <message>
        <source>您己使用电脑超过1小时，请及时休息。</source>
        <translation>PC를 1시간 넘게 사용했습니다. 잠시 휴식하세요.</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>电脑将自动锁屏</source>
        <translation>자동 잠금</translation>
    </message>
    <message>
        <source>今天不再提示</source>
        <translation>오늘은 알리지 않기</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No Screen Lock</source>
        <translation>잠그지 않기</translation>
    </message>
    <message>
        <source>No more reminders today</source>
        <translation>오늘은 알리지 않기</translation>
    </message>
    <message>
        <source>%1min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1hr</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;You have used PC &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;  longer than %1.&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Take a break.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;PC를 &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(0, 145, 173);'&gt;%1 넘게 사용했습니다. &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;잠시 휴식하세요.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;You have used PC &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(184, 0, 0);'&gt;  longer than %1.&lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;Take a break.&lt;/font&gt;</source>
        <translation>&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;PC를 &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(184, 0, 0);'&gt;%1 넘게 사용했습니다. &lt;/font&gt;&lt;font style = 'font-size:18px;font-family:FZLanTingHeiS-R-GB;color: rgb(48, 49, 51);'&gt;잠시 휴식하세요.&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>AttentionRemindPic</name>
    <message>
        <source>AttentionRemindPic</source>
        <translation>집중력 알림</translation>
    </message>
    <message>
        <source>关注您的注意力，涣散时及时提醒。</source>
        <translation>집중력이 흐트러지면 알려 드립니다.</translation>
    </message>
</context>
<context>
    <name>DistanceRemindPic</name>
    <message>
        <source>DistanceRemindPic</source>
        <translation>거리 알림</translation>
    </message>
    <message>
        <source>计算您与屏幕间距，过近时提醒。</source>
        <translation>화면에 너무 가까우면 알려 드립니다.</translation>
    </message>
</context>
<context>
    <name>PostureRemindPic</name>
    <message>
        <source>PostureRemindPic</source>
        <translation>자세 알림</translation>
    </message>
    <message>
        <source>识别肩颈脊柱弯曲，引导纠正。</source>
        <translation>굽은 목과 허리를 바로잡아 줍니다.</translation>
    </message>
</context>
<context>
    <name>FatigueRemindPic</name>
    <message>
        <source>FatigueRemindPic</source>
        <translation>피로 알림</translation>
    </message>
    <message>
        <source>关注您的疲劳度，疲劳时及时提醒。</source>
        <translation>피로가 쌓이면 알려 드립니다.</translation>
    </message>
</context>
<context>
    <name>RestRemindPic</name>
    <message>
        <source>RestRemindPic</source>
        <translation>휴식 알림</translation>
    </message>
    <message>
        <source>记录电脑使用时长，定时提醒。</source>
        <translation>PC 사용 시간을 기록하고 제때 알려 드립니다.</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>电脑将自动锁屏</source>
        <translation>자동 잠금</translation>
    </message>
</context>
<context>
    <name>RunningMessageBox</name>
    <message>
        <source>RunningMessageBox</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Torvex Senzo 将在后台保持运行状态。</source>
        <translation>Torvex Senzo는 백그라운드에서 계속 실행됩니다.</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>다시 알리지 않기</translation>
    </message>
    <message>
        <source>Torvex Senzo will keep running on the backstage.</source>
        <translation>Torvex Senzo는 백그라운드에서 계속 실행됩니다.</translation>
    </message>
    <message>
        <source>The camera is turned on, Torvex Senzo is taking care of your health.</source>
        <translation>카메라가 켜져 있고 Torvex Senzo가 건강을 지키고 있습니다.</translation>
    </message>
    <message>
        <source>Torvex Senzo is taking care of your health.</source>
        <translation>Torvex Senzo가 건강을 지키고 있습니다.</translation>
    </message>
</context>
<context>
    <name>CameraOpenFailedWgt</name>
    <message>
        <source>CameraOpenFailedWgt</source>
        <translation>카메라를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Torvex Senzo无法使用您的相机，距离提醒，坐姿提醒和注意力提醒功能暂时关闭。</source>
        <translation>Torvex Senzo가 카메라를 사용할 수 없어 거리, 자세, 집중력 알림이 잠시 꺼집니다.</translation>
    </message>
    <message>
        <source>查看详情</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>请检查：</source>
        <translation>확인해 주세요:</translation>
    </message>
    <message>
        <source>1. 您的相机是否正常工作；</source>
        <translation>1. 카메라가 정상 작동하는지</translation>
    </message>
    <message>
        <source>2. 您的相机是否在系统设置中打开；</source>
        <translation>2. 시스템 설정에서 카메라가 켜져 있는지</translation>
    </message>
    <message>
        <source>3. 您的相机是否被其他应用占用。</source>
        <translation>3. 다른 앱이 카메라를 사용 중인지</translation>
    </message>
</context>
<context>
    <name>ExposeInfoWgt</name>
    <message>
        <source>ExposeInfoWgt</source>
        <translation>카메라 이미지</translation>
    </message>
    <message>
        <source>拍摄图像太暗，请检查是否光线不足。</source>
        <translation>이미지가 너무 어둡습니다. 조명을 확인하세요.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>다시 알리지 않기</translation>
    </message>
    <message>
        <source>Please check if the camera lens is covered or disabled.</source>
        <translation>카메라 렌즈가 가려졌거나 꺼져 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Captured picture too dark. Please check for proper light.</source>
        <translation>이미지가 너무 어둡습니다. 조명을 확인하세요.</translation>
    </message>
</context>
<context>
    <name>ExScreenRemindWgt</name>
    <message>
        <source>ExScreenRemindWgt</source>
        <translation>외부 모니터</translation>
    </message>
    <message>
        <source>当前连接了外接显示器，看向外接显示器时，距离/坐姿/注意力/疲劳度提醒功能会出现异常，将暂时关闭。</source>
        <translation>외부 모니터가 연결되었습니다. 외부 모니터를 보는 동안에는 거리/자세/집중력/피로 알림이 정확하지 않아 잠시 꺼 둡니다.</translation>
    </message>
    <message>
        <source>依然开启</source>
        <translation>계속 켜기</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>다시 알리지 않기</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ExScreenRemoveRemindWgt</name>
    <message>
        <source>ExScreenRemoveRemindWgt</source>
        <translation>외부 모니터</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>External monitor is disconnected</source>
        <translation>외부 모니터 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation> 거리</translation>
    </message>
    <message>
        <source>, posture</source>
        <translation>, 자세</translation>
    </message>
    <message>
        <source>, attention</source>
        <translation>, 집중력</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <translation>, 피로</translation>
    </message>
    <message>
        <source> and posture</source>
        <translation> 및 자세</translation>
    </message>
    <message>
        <source> and attention</source>
        <translation> 및 집중력</translation>
    </message>
    <message>
        <source> and fatigue</source>
        <translation> 및 피로</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation> 알림이 다시 켜졌습니다.</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation> 알림이 다시 켜졌습니다.</translation>
    </message>
    <message>
        <source>, posture</source>
        <comment>first named</comment>
        <translation> 자세</translation>
    </message>
    <message>
        <source>, attention</source>
        <comment>first named</comment>
        <translation> 집중력</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <comment>first named</comment>
        <translation> 피로</translation>
    </message>
</context>
<context>
    <name>PowerRemindWgt</name>
    <message>
        <source>依然开启</source>
        <translation>계속 켜기</translation>
    </message>
    <message>
        <source>不再提醒</source>
        <translation>다시 알리지 않기</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Not connected to external power supply. To save power, distance, posture, attention and fatigue reminders are temporarily disabled.</source>
        <translation>외부 전원에 연결되어 있지 않습니다. 전력을 아끼기 위해 거리, 자세, 집중력, 피로 알림을 잠시 껐습니다.</translation>
    </message>
    <message>
        <source>PowerRemindWgt</source>
        <translation>전원</translation>
    </message>
</context>
<context>
    <name>PowerPluginRemindWgt</name>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Connected to external power supply</source>
        <translation>외부 전원에 연결되었습니다</translation>
    </message>
    <message>
        <source>, distance</source>
        <translation>. 거리</translation>
    </message>
    <message>
        <source>posture</source>
        <translation>. 자세</translation>
    </message>
    <message>
        <source>, posture</source>
        <translation>, 자세</translation>
    </message>
    <message>
        <source> and posture</source>
        <translation> 및 자세</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>. 집중력</translation>
    </message>
    <message>
        <source>, attention</source>
        <translation>, 집중력</translation>
    </message>
    <message>
        <source> and attention</source>
        <translation> 및 집중력</translation>
    </message>
    <message>
        <source> and fatigue</source>
        <translation> 및 피로</translation>
    </message>
    <message>
        <source>, fatigue</source>
        <translation>. 피로</translation>
    </message>
    <message>
        <source> reminder is enabled again.</source>
        <translation> 알림이 다시 켜졌습니다.</translation>
    </message>
    <message>
        <source> reminders are enabled again.</source>
        <translation> 알림이 다시 켜졌습니다.</translation>
    </message>
    <message>
        <source>PowerPluginRemindWgt</source>
        <translation>전원</translation>
    </message>
</context>
<context>
    <name>ConfirmUpdateWgt</name>
    <message>
        <source>ConfirmUpdateWgt</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>软件更新</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>版本:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>V1.0.2</source>
        <translation>V1.0.2</translation>
    </message>
    <message>
        <source>&lt;p&gt;1. 新增功能说明一&lt;/p&gt;&lt;p&gt;2. 新增功能说明二&lt;/p&gt;&lt;p&gt;3. 问题修复说明&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. 새 기능 1&lt;/p&gt;&lt;p&gt;2. 새 기능 2&lt;/p&gt;&lt;p&gt;3. 문제 수정&lt;/p&gt;</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>New version available, do you want to upgrade now? During the upgrade process, the program will exit.</source>
        <translation>새 버전이 있습니다. 지금 업데이트하시겠습니까? 업데이트하는 동안 프로그램이 종료됩니다.</translation>
    </message>
</context>
<context>
    <name>QrCodeWgt</name>
    <message>
        <source>QrCodeWgt</source>
        <translation>건강 보고서 코드</translation>
    </message>
    <message>
        <source>扫描二维码及时获取健康报告</source>
        <translation>스캔해서 보고서 받기</translation>
    </message>
</context>
</TS>
